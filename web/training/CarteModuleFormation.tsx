// One module's card on the training screen: its line, badge and actions.
import { Icone } from '../composants/Icone';
import type { DefinitionModule } from '../domaine/types';
import { badgeModule, ligneCarte } from './progression';
import { estReussi, type ResultatFormation } from './resultat';

interface Props {
  module: DefinitionModule;
  resultat: ResultatFormation | undefined;
  fichesFormation: number;
  entrainer: () => void;
  evaluer: () => void;
  ouvrirCertificat: () => void;
}

export function CarteModuleFormation({ module, resultat, fichesFormation, entrainer, evaluer, ouvrirCertificat }: Props) {
  const badge = badgeModule(resultat);
  return (
    <article className="korval-carte korval-carte-formation" data-testid={`carte-formation-${module.id}`}>
      <header className="korval-carte-formation-entete">
        <Icone nom={module.icone} taille={24} />
        <h3 className="korval-carte-titre">{module.nom}</h3>
        <span className={`korval-badge korval-statut ${badge.couleur}`}>{badge.libelle}</span>
      </header>
      <p className="korval-discret">{ligneCarte(module, resultat, fichesFormation)}</p>
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={entrainer}>
          <Icone nom="formation" />
          S'entraîner en mode formation
        </button>
        <button type="button" className="korval-btn primaire" data-testid={`evaluer-${module.id}`} onClick={evaluer}>
          Passer l'évaluation (/20)
        </button>
        {estReussi(resultat) && (
          <button type="button" className="korval-btn" data-testid={`certificat-${module.id}`} onClick={ouvrirCertificat}>
            <Icone nom="document" />
            Certificat officiel
          </button>
        )}
      </div>
    </article>
  );
}
