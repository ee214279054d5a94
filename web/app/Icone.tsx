/** An icon of the interface: decorative, so hidden from assistive technology. */
export function Icone({ nom, taille = 20 }: { nom: string; taille?: number }) {
  return (
    <img className="korval-icone" src={`./icones/${nom}.svg`} width={taille} height={taille} alt="" aria-hidden="true" />
  );
}
