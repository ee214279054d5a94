// The module list: header, message, period, indicators, search and filter,
// selection actions, the records and the CSV import's choice.
import { Banniere } from '../composants/Banniere';
import { Icone } from '../composants/Icone';
import { formaterMontant } from '../domaine/montants';
import type { Droits } from '../security/droits';
import { BarreAlignement, BoutonAlignement } from './BarreAlignement';
import { DialogueImport } from './DialoguesModule';
import { FiltrePeriode } from './FiltrePeriode';
import { champStatutModule, TOUS, valeursIndicateurs } from '../domaine/liste';
import { OutilsListe } from './OutilsListe';
import { libellePeriode, PERIODE_VIDE } from '../domaine/periode';
import { cleDatePeriode } from '../domaine/reperes-module';
import { basculerSelection, basculerToutSelectionner, fichesSelectionneesAffichees } from './selection';
import { OutilsCsv } from './OutilsCsv';
import { SelecteurTri } from './SelecteurTri';
import { TableFiches } from './TableFiches';
import type { DefinitionModule, Fiche } from '../domaine/types';
import type { Alignement } from './useAlignement';
import type { CsvModule } from './useCsvModule';
import type { DocumentsModule } from './useDocumentsModule';
import type { ListeModule } from './useListeModule';
import { sousTitreListe, triApresClic } from './vue-liste';

interface Props {
  module: DefinitionModule;
  liste: ListeModule;
  droits: Droits;
  devise: string;
  message: string | null;
  fermerMessage: () => void;
  csv: CsvModule;
  nouveau: () => void;
  ouvrir: (fiche: Fiche) => void;
  modifier: (fiche: Fiche) => void;
  /** Asks to confirm the deletion of these records. */
  supprimer: (fiches: readonly Fiche[]) => void;
  alignement: Alignement;
  documents: DocumentsModule;
  telephone: boolean;
  outilsOuverts: boolean;
  basculerOutils: (ouverts: boolean) => void;
}

export function EcranListe(p: Props) {
  const { module, liste, droits, devise } = p;
  const { criteres, affichees } = liste;
  const periode = criteres.periode ?? PERIODE_VIDE;
  const cleDate = cleDatePeriode(module);
  const choisies = fichesSelectionneesAffichees(liste.selection, affichees);
  return (
    <section className="korval-ecran korval-vue-module">
      <header className="korval-vue-entete">
        <h2 className="korval-titre-ecran">{module.nom}</h2>
        <p className="korval-discret">{sousTitreListe(affichees, !droits.peutEcrire)}</p>
      </header>
      <OutilsListe
        module={module}
        documents={p.documents}
        affichees={affichees.length > 0}
        ouvrirApercu={() => p.documents.ouvrirApercu('liste', affichees)}
        telephone={p.telephone}
        ouverts={p.outilsOuverts}
        basculer={p.basculerOutils}
        csv={<OutilsCsv module={module} affichees={affichees} periode={libellePeriode(periode)} peutEcrire={droits.peutEcrire} csv={p.csv} choisi={() => p.basculerOutils(false)} />}
        alignement={<BoutonAlignement module={module} alignement={p.alignement} affichees={affichees} />}
      />
      {p.message && <Banniere message={p.message} fermer={p.fermerMessage} testid="message-info-module" />}
      {liste.criteres.restriction && (
        <p className="korval-restriction" data-testid="restriction-liste">
          <span>
            {liste.criteres.restriction.libelle} ({liste.criteres.restriction.ids.length})
          </span>
          <button type="button" className="korval-btn" onClick={() => liste.changerCriteres({ restriction: undefined })}>
            Tout afficher
          </button>
        </p>
      )}
      <FiltrePeriode
        module={module}
        libelleDate={module.champs.find((champ) => champ.cle === cleDate)?.libelle ?? cleDate}
        periode={periode}
        changer={(choisie) => liste.changerCriteres({ periode: choisie })}
      />
      <div className="korval-indicateurs">
        {valeursIndicateurs(module, affichees).map((indicateur) => (
          <div key={indicateur.libelle} className="korval-carte-kpi">
            <span className="korval-kpi-libelle">{indicateur.libelle}</span>
            <strong className="korval-kpi-valeur">{indicateur.estMontant ? formaterMontant(indicateur.valeur, devise) : indicateur.valeur}</strong>
          </div>
        ))}
      </div>
      <BarreListe {...p} />
      {choisies.length > 0 && <ActionsSelection {...p} choisies={choisies} />}
      <Fiches {...p} />
      {p.csv.plan && <DialogueImport plan={p.csv.plan} confirmer={(mettreAJour) => void p.csv.confirmer(mettreAJour)} annuler={p.csv.annuler} />}
    </section>
  );
}

/** Search, status filter, the phone's sort and "+". */
function BarreListe(p: Props) {
  const { module, liste, droits } = p;
  const { criteres } = liste;
  const statut = champStatutModule(module);
  return (
    <div className="korval-barre-liste">
      <input
        type="search"
        className="korval-recherche"
        data-testid={`recherche-${module.id}`}
        aria-label={`Rechercher dans ${module.nom}`}
        placeholder="Rechercher…"
        value={criteres.recherche}
        onChange={(e) => liste.changerCriteres({ recherche: e.target.value })}
      />
      {statut?.options && (
        <select data-testid={`filtre-${module.id}`} aria-label="Filtrer par statut" value={criteres.filtreStatut} onChange={(e) => liste.changerCriteres({ filtreStatut: e.target.value })}>
          <option value={TOUS}>Tous</option>
          {statut.options.map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
        </select>
      )}
      {p.telephone && <SelecteurTri module={module} tri={criteres} changer={(tri) => liste.changerCriteres(tri)} />}
      {droits.peutEcrire && (
        <button type="button" className="korval-btn primaire korval-btn-ajouter" data-testid={`ajouter-${module.id}`} aria-label={`Ajouter ${module.objetCentral}`} onClick={p.nouveau}>
          <Icone nom="ajouter" />
        </button>
      )}
    </div>
  );
}

/** What the selected displayed records can undergo: deletion (with the right to delete) and a PDF. */
function ActionsSelection(p: Props & { choisies: readonly Fiche[] }) {
  const { module, droits, choisies } = p;
  return (
    <div className="korval-actions korval-sans-impression">
      {droits.peutSupprimer && (
        <button type="button" className="korval-btn destructif" onClick={() => p.supprimer(choisies)}>
          <Icone nom="corbeille" />
          Supprimer ({choisies.length})
        </button>
      )}
      <button
        type="button"
        className="korval-btn"
        data-testid={`pdf-selection-${module.id}`}
        disabled={p.documents.occupe}
        onClick={() => p.documents.exporterSelection(choisies)}
      >
        <Icone nom="exporter" />
        Exporter PDF sélection
      </button>
    </div>
  );
}

function Fiches(p: Props) {
  const { module, liste, droits } = p;
  if (liste.chargement && liste.fiches.length === 0) return <p className="korval-discret">Chargement des données locales...</p>;
  if (liste.fiches.length === 0)
    return (
      <div className="korval-vide">
        <p>Aucun élément enregistré dans {module.nom}.</p>
        {droits.peutEcrire && (
          <button type="button" className="korval-btn primaire" onClick={p.nouveau}>
            Créer le premier élément
          </button>
        )}
      </div>
    );
  if (liste.affichees.length === 0)
    return (
      <div className="korval-vide">
        <p>Aucun résultat ne correspond à votre recherche ou à vos filtres.</p>
        <button type="button" className="korval-btn" onClick={() => liste.changerCriteres({ recherche: '', filtreStatut: TOUS, periode: PERIODE_VIDE })}>
          Effacer les filtres
        </button>
      </div>
    );
  return (
    <>
      {p.alignement.actif && <BarreAlignement module={module} alignement={p.alignement} />}
      <TableFiches
        module={module}
        affichees={liste.affichees}
        selection={liste.selection}
        devise={p.devise}
        peutEcrire={droits.peutEcrire}
        tri={liste.criteres}
        lignesMinimum={Math.ceil((liste.defilement + window.innerHeight) / 40)}
        trier={(colonne) => liste.changerCriteres(triApresClic(liste.criteres, colonne))}
        basculer={(id) => liste.changerSelection(basculerSelection(liste.selection, id))}
        basculerTout={() => liste.changerSelection(basculerToutSelectionner(liste.selection, liste.affichees))}
        ouvrir={p.ouvrir}
        modifier={p.modifier}
        alignement={p.alignement}
      />
    </>
  );
}
