import { useState } from 'react';
import type { CompteursModules } from '../../db/compteurs';
import { generer_exemples } from '../../db/exemples';
import { paysParCode } from '../../domaine/pays';
import { MODULES } from '../../domaine/catalogue';
import { CarteSuiviLoyers } from '../../modules/CarteSuiviLoyers';
import type { TablesRecues } from '../../wifi/collaborateur/types';
import { libelleRole } from '../../security/droits';
import { useCoquille } from '../contexte';
import { Banniere } from '../../composants/Banniere';
import { Icone } from '../../composants/Icone';

interface Props {
  compteurs: CompteursModules | null;
  rafraichir: () => Promise<void>;
  formation: boolean;
  /** In a collaborator's browser: the owner's tables. */
  recues?: TablesRecues;
}

export function Accueil({ compteurs, rafraichir, formation, recues }: Props) {
  const { compte, droits, structure, modeCollaborateur, disposition, navigation } = useCoquille();
  const [erreur, setErreur] = useState<string | null>(null);
  const [occupe, setOccupe] = useState(false);
  const total = MODULES.reduce((somme, module) => somme + (compteurs?.[module.id] ?? 0), 0);
  const pays = paysParCode(structure.paysCode).nom;
  const role = libelleRole(compte.role);

  const chargerExemples = async () => {
    setOccupe(true);
    try {
      await generer_exemples(compte.identifiant);
      await rafraichir();
    } catch (e) {
      setErreur(`Impossible de charger les exemples : ${e instanceof Error ? e.message : String(e)}`);
    } finally {
      setOccupe(false);
    }
  };

  return (
    <section className="korval-ecran" data-testid="accueil">
      <h2 className="korval-titre-ecran">Tableau de bord — {structure.nomOrganisme}</h2>
      {disposition.telephone ? (
        <div className="korval-puces">
          <span className="korval-puce">{pays} · {structure.devise}</span>
          <span className="korval-puce">{compte.nom_complet} ({role})</span>
        </div>
      ) : (
        <p className="korval-discret">
          {pays} · {structure.devise} · Session : <strong>{compte.nom_complet}</strong> ({role})
        </p>
      )}
      {erreur && <Banniere message={erreur} fermer={() => setErreur(null)} />}
      <div className="korval-actions">
        {total === 0 && !modeCollaborateur && droits.peutEcrire && (
          <button type="button" className="korval-btn primaire" data-testid="charger-exemples-accueil" disabled={occupe} onClick={chargerExemples}>
            <Icone nom="ajouter" />
            Charger des exemples (5 modules)
          </button>
        )}
        <button type="button" className="korval-btn" onClick={() => navigation.allerA('aide')}>
          <Icone nom="aide" />
          Guide interactif
        </button>
      </div>
      <div className="korval-indicateurs">
        <div className="korval-carte-kpi" data-testid="kpi-total-fiches">
          <span className="korval-kpi-libelle">Total enregistrements</span>
          <strong className="korval-kpi-valeur">{total}</strong>
        </div>
        <div className="korval-carte-kpi">
          <span className="korval-kpi-libelle">Modules intégrés</span>
          <strong className="korval-kpi-valeur">{MODULES.length}</strong>
        </div>
        <CarteSuiviLoyers devise={structure.devise} formation={formation} {...(recues ? { recues } : {})} ouvrir={() => navigation.allerA('suivi')} />
      </div>
      <h3 className="korval-sous-titre">Accès rapide aux cinq modules</h3>
      <div className="korval-acces-rapide">
        {MODULES.map((module) => (
          <button key={module.id} type="button" className="korval-acces-module" data-testid={`acces-${module.id}`} onClick={() => navigation.ouvrirModule(module.id)}>
            <Icone nom={module.icone} taille={24} />
            <span>{disposition.telephone ? module.nomCourt : module.nom}</span>
            <span className="korval-badge gris">{compteurs?.[module.id] ?? 0}</span>
          </button>
        ))}
      </div>
    </section>
  );
}
