// The record sheet: every field of one record, with its actions.
import { Icone } from '../composants/Icone';
import { estMontant, formaterMontant } from '../domaine/montants';
import { SelecteurOrientation } from '../documents/SelecteurOrientation';
import type { Droits } from '../security/droits';
import { BadgeStatut } from './BadgeStatut';
import './fiche-etroite.css';
import { champStatutModule } from '../domaine/liste';
import { colonneFiche, presentationChamp } from './presentation';
import type { DefinitionChamp, DefinitionModule, Fiche } from '../domaine/types';
import type { DocumentsModule } from './useDocumentsModule';
import { texteCellule, texteElementFiche, texteValeur } from '../domaine/valeurs-fiche';

interface Props {
  module: DefinitionModule;
  fiche: Fiche;
  devise: string;
  droits: Droits;
  supprimer: () => void;
  modifier: () => void;
  documents: DocumentsModule;
  /** On a partial payment: starts the payment of what is left due. */
  enregistrerSolde?: (() => void) | undefined;
}

function valeurFiche(champ: DefinitionChamp, fiche: Fiche, devise: string): { texte: string; badge: boolean } {
  const valeur = fiche[champ.cle];
  if (estMontant(champ.cle, champ.type)) return { texte: formaterMontant(valeur ?? 0, devise), badge: false };
  if (!(champ.cle in fiche)) return { texte: '—', badge: false };
  return { texte: texteElementFiche(valeur), badge: champ.type === 'statut' };
}

export function FicheDetail({ module, fiche, devise, droits, supprimer, modifier, documents, enregistrerSolde }: Props) {
  const reference = module.colonnes[0] in fiche ? texteCellule(fiche[module.colonnes[0]]) : texteValeur(fiche.id).slice(0, 8);
  const statut = champStatutModule(module);
  const valeurStatut = statut ? fiche[statut.cle] : undefined;
  return (
    <article className="korval-carte korval-fiche" data-testid={`fiche-${module.id}`}>
      <header className="korval-fiche-entete">
        <div>
          <h2>
            Fiche {module.objetCentral} — {reference}
          </h2>
          <p className="korval-discret">Version {texteValeur(fiche.version_enregistrement)}</p>
        </div>
        {typeof valeurStatut === 'string' && valeurStatut !== '' && <BadgeStatut statut={texteCellule(valeurStatut)} />}
      </header>
      <dl className="korval-fiche-grille">
        {module.champs.map((champ) => {
          const { texte, badge } = valeurFiche(champ, fiche, devise);
          return (
            <div key={champ.cle} className="korval-fiche-item" data-fiche-col={colonneFiche(champ, texte)}>
              <dt>{presentationChamp(champ, devise).label}</dt>
              <dd>{badge && texte !== '' ? <BadgeStatut statut={texte} /> : texte}</dd>
            </div>
          );
        })}
      </dl>
      <div className="korval-actions korval-sans-impression">
        {droits.peutSupprimer && (
          <button type="button" className="korval-btn destructif" data-testid={`supprimer-fiche-${module.id}`} onClick={supprimer}>
            <Icone nom="corbeille" />
            Supprimer
          </button>
        )}
        {droits.peutEcrire && (
          <button type="button" className="korval-btn" data-testid={`modifier-fiche-${module.id}`} onClick={modifier}>
            <Icone nom="crayon" />
            Modifier
          </button>
        )}
        {enregistrerSolde && (
          <button type="button" className="korval-btn primaire" data-testid="enregistrer-solde" onClick={enregistrerSolde}>
            <Icone nom="paiement" />
            Enregistrer le solde
          </button>
        )}
        <button type="button" className="korval-btn" data-testid={`whatsapp-${module.id}`} onClick={() => documents.partager(fiche)}>
          <Icone nom="partage" />
          WhatsApp
        </button>
        <SelecteurOrientation valeur={documents.orientationFiche} typeDocument="fiche" onChange={(o) => documents.changerOrientation('fiche', o)} compact testIdPrefix="orientation-fiche" />
        <button type="button" className="korval-btn" data-testid={`apercu-fiche-${module.id}`} onClick={() => documents.ouvrirApercu('fiche', [fiche])}>
          <Icone nom="apercu" />
          Aperçu
        </button>
        <button type="button" className="korval-btn" data-testid={`imprimer-${module.id}`} disabled={documents.occupe} onClick={() => documents.imprimerFiche(fiche)}>
          <Icone nom="imprimer" />
          Imprimer
        </button>
        <button type="button" className="korval-btn primaire" data-testid={`pdf-${module.id}`} disabled={documents.occupe} onClick={() => documents.exporterFiche(fiche)}>
          <Icone nom="exporter" />
          Exporter PDF
        </button>
      </div>
    </article>
  );
}
