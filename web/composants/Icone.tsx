import { ICONES } from './icones-liste';

// Icons kept in the page as blob: addresses. A collaborator's page fetches its
// icons from the owner's host, which may go out of reach: once kept, an icon
// still shows on a screen first opened while offline.
const retenues = new Map<string, string>();

/** Fetches every icon once and keeps it in the page; an icon that fails stays served by address. */
export async function retenirIcones(): Promise<void> {
  await Promise.all(
    Object.keys(ICONES).map(async (nom) => {
      if (retenues.has(nom)) return;
      try {
        const reponse = await fetch(`./icones/${nom}.svg`);
        if (reponse.ok) retenues.set(nom, URL.createObjectURL(await reponse.blob()));
      } catch {
        // Network gone before it arrived: the icon keeps its address.
      }
    }),
  );
}

/** A decorative icon from the interface's set; the control around it carries the text. */
export function Icone({ nom, taille = 20 }: { nom: string; taille?: number }) {
  return (
    <img className="korval-icone" src={retenues.get(nom) ?? `./icones/${nom}.svg`} width={taille} height={taille} alt="" aria-hidden="true" />
  );
}
