// A drawer of menu sections over the page, closed by its backdrop.
import { Icone } from '../composants/Icone';

export interface EntreeTiroir {
  libelle: string;
  icone: string;
  action: () => void;
  actif?: boolean;
  testid?: string | undefined;
}

export interface SectionTiroir {
  titre: string;
  entrees: EntreeTiroir[];
}

export function Tiroir(props: { testid: string; libelle: string; sections: SectionTiroir[]; fermer: () => void; bas?: boolean }) {
  return (
    <div className="korval-tiroir-fond" onClick={props.fermer}>
      <div
        className={`korval-tiroir${props.bas ? ' korval-tiroir-bas' : ''}`}
        role="dialog"
        aria-label={props.libelle}
        data-testid={props.testid}
        onClick={(evenement) => evenement.stopPropagation()}
      >
        {props.sections.map((section) => (
          <section key={section.titre} className="korval-tiroir-section">
            <h2>{section.titre}</h2>
            {section.entrees.map((entree) => (
              <button
                key={entree.libelle}
                type="button"
                className={`korval-nav-entree${entree.actif ? ' actif' : ''}`}
                data-testid={entree.testid}
                onClick={entree.action}
              >
                <Icone nom={entree.icone} />
                <span>{entree.libelle}</span>
              </button>
            ))}
          </section>
        ))}
      </div>
    </div>
  );
}
