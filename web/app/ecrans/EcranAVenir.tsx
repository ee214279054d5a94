import { ECRANS, type Ecran } from '../ecrans';

/** Stands for a screen that a later version brings. */
export function EcranAVenir({ ecran }: { ecran: Ecran }) {
  return (
    <section className="korval-ecran" data-testid={`ecran-${ecran}`}>
      <h2 className="korval-titre-ecran">{ECRANS[ecran].titreDefaut}</h2>
      <p className="korval-discret">Cet écran sera disponible dans une prochaine version de l'application.</p>
    </section>
  );
}
