// The context bar above the utility screens and the module views.
import { Icone } from './Icone';

interface ProprietesBarreContexte {
  testid: string;
  titre: string;
  retour: { testid: string; action: () => void };
  droite?: { testid: string; libelle: string; icone?: string; action: () => void } | undefined;
}

/** "Retour", a title, and an optional button on the right. */
export function BarreContexte({ testid, titre, retour, droite }: ProprietesBarreContexte) {
  return (
    <div className="korval-barre-contexte korval-sans-impression" data-testid={testid}>
      <button type="button" className="korval-btn" data-testid={retour.testid} onClick={retour.action}>
        <Icone nom="chevron-gauche" />
        Retour
      </button>
      <span className="korval-barre-contexte-titre">{titre}</span>
      {droite ? (
        <button type="button" className="korval-btn" data-testid={droite.testid} onClick={droite.action}>
          {droite.icone && <Icone nom={droite.icone} />}
          {droite.libelle}
        </button>
      ) : (
        <span />
      )}
    </div>
  );
}
