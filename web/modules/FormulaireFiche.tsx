// The record form: one widget per field, laid out in rows, with its actions.
import { Icone } from '../composants/Icone';
import { agencerFormulaire, colonnesMobiles } from './agencement';
import { BoutonSmsPaiement } from './BoutonSmsPaiement';
import { ChampDate } from './ChampDate';
import { avertissementSolde } from '../domaine/avertissements';
import { ChampFormulaire } from './ChampFormulaire';
import type { ErreursFiche } from '../domaine/validation-fiche';
import { champsFormulaire } from '../domaine/liens';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';
import type { TablesRecues } from '../wifi/collaborateur/types';
import { useLienFormulaire } from './useLienFormulaire';

interface Props {
  module: DefinitionModule;
  valeurs: Fiche;
  erreurs: ErreursFiche;
  devise: string;
  edition: boolean;
  formation: boolean;
  /** In a collaborator's browser outside training, the owner's tables as received. */
  recues?: TablesRecues | undefined;
  changer: (cle: string, valeur: unknown) => void;
  enregistrer: () => void;
  annuler: () => void;
  entrainer: () => void;
}

export function FormulaireFiche({ module, valeurs, erreurs, devise, edition, formation, recues, changer, enregistrer, annuler, entrainer }: Props) {
  const lien = useLienFormulaire({ module: module.id, formation, recues, valeurs, changer });
  const champs = champsFormulaire(module);
  const agencement = agencerFormulaire(champs);
  const colonnes = colonnesMobiles(champs, devise);
  return (
    <form
      className="korval-carte korval-formulaire"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        enregistrer();
      }}
    >
      <div className="korval-formulaire-entete">
        <h2>
          {edition ? 'Modifier' : 'Enregistrer'} — {module.objetCentral}
        </h2>
        {!edition && module.id === 'module3' && <BoutonSmsPaiement devise={devise} formation={formation} recues={recues} formulaire={{ valeurs, changer }} />}
        {!edition && !formation && (
          <button type="button" className="korval-btn" onClick={entrainer}>
            <Icone nom="formation" />
            S'entraîner sur ce formulaire
          </button>
        )}
      </div>
      <div className="korval-form-grid" data-agencement-adaptatif="1">
        {champs.map((champ) => {
          const agence = agencement[champ.cle]!;
          const colonne = colonnes[champ.cle] ?? 'full';
          return champ.type === 'date' ? (
            <ChampDate
              key={champ.cle}
              id={champ.cle}
              libelle={champ.libelle}
              valeur={texteValeur(valeurs[champ.cle])}
              obligatoire={champ.obligatoire ?? false}
              erreurExterne={erreurs[champ.cle]}
              ratioPct={agence.pourcentage}
              profilLargeur={agence.profil}
              ligneIndex={agence.ligneIndex}
              mobCol={colonne}
              onChange={(valeur) => changer(champ.cle, valeur)}
            />
          ) : (
            <ChampFormulaire
              key={champ.cle}
              champ={champ}
              valeur={valeurs[champ.cle]}
              erreur={erreurs[champ.cle]}
              devise={devise}
              agence={agence}
              colonne={colonne}
              avertissement={
                champ.type === 'statut' ? avertissementSolde(valeurs[champ.cle], valeurs.reste_a_payer, champ.options ?? [], devise) : null
              }
              lien={lien?.cle === champ.cle ? lien : undefined}
              onChange={(valeur) => changer(champ.cle, valeur)}
            />
          );
        })}
      </div>
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={annuler}>
          Annuler
        </button>
        <button type="submit" className="korval-btn primaire" data-testid="bouton-enregistrer">
          {edition ? 'Mettre à jour' : 'Enregistrer'}
        </button>
      </div>
    </form>
  );
}
