// The module list: header, message, indicators, search and filter, selection
// actions and the records.
import { Banniere } from '../app/Banniere';
import { Icone } from '../app/Icone';
import { formaterMontant } from '../documents/montants';
import type { Droits } from '../security/droits';
import { BarreAlignement, BoutonAlignement } from './BarreAlignement';
import { champStatutModule, TOUS, valeursIndicateurs } from './liste';
import { OutilsListe } from './OutilsListe';
import { basculerSelection, basculerToutSelectionner } from './selection';
import { OutilsCsv } from './OutilsCsv';
import { SelecteurTri } from './SelecteurTri';
import { TableFiches } from './TableFiches';
import type { DefinitionModule, Fiche } from './types';
import type { Alignement } from './useAlignement';
import type { CsvModule } from './useCsvModule';
import type { DocumentsModule } from './useDocumentsModule';
import type { ListeModule } from './useListeModule';
import { texteValeur } from './valeurs-fiche';
import { sousTitreListe, triApresClic } from './vue-liste';

interface Props {
  module: DefinitionModule;
  liste: ListeModule;
  droits: Droits;
  devise: string;
  selection: string[];
  changerSelection: (selection: string[]) => void;
  message: string | null;
  fermerMessage: () => void;
  csv: CsvModule;
  nouveau: () => void;
  ouvrir: (fiche: Fiche) => void;
  modifier: (fiche: Fiche) => void;
  supprimerSelection: () => void;
  alignement: Alignement;
  documents: DocumentsModule;
  telephone: boolean;
  outilsOuverts: boolean;
  basculerOutils: (ouverts: boolean) => void;
}

export function EcranListe(p: Props) {
  const { module, liste, droits, devise, selection } = p;
  const { criteres, affichees } = liste;
  const statut = champStatutModule(module);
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
        csv={<OutilsCsv module={module} affichees={affichees} peutEcrire={droits.peutEcrire} csv={p.csv} choisi={() => p.basculerOutils(false)} />}
        alignement={<BoutonAlignement module={module} alignement={p.alignement} affichees={affichees} />}
      />
      {p.message && <Banniere message={p.message} fermer={p.fermerMessage} testid="message-info-module" />}
      <div className="korval-indicateurs">
        {valeursIndicateurs(module, affichees).map((indicateur) => (
          <div key={indicateur.libelle} className="korval-carte-kpi">
            <span className="korval-kpi-libelle">{indicateur.libelle}</span>
            <strong className="korval-kpi-valeur">{indicateur.estMontant ? formaterMontant(indicateur.valeur, devise) : indicateur.valeur}</strong>
          </div>
        ))}
      </div>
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
      {selection.length > 0 && (
        <div className="korval-actions korval-sans-impression">
          {droits.peutSupprimer && (
            <button type="button" className="korval-btn destructif" onClick={p.supprimerSelection}>
              <Icone nom="corbeille" />
              Supprimer ({selection.length})
            </button>
          )}
          <button
            type="button"
            className="korval-btn"
            data-testid={`pdf-selection-${module.id}`}
            disabled={p.documents.occupe}
            onClick={() => p.documents.exporterSelection(affichees.filter((fiche) => selection.includes(texteValeur(fiche.id))))}
          >
            <Icone nom="exporter" />
            Exporter PDF sélection
          </button>
        </div>
      )}
      <Fiches {...p} />
    </section>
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
        <button type="button" className="korval-btn" onClick={() => liste.changerCriteres({ recherche: '', filtreStatut: TOUS })}>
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
        selection={p.selection}
        devise={p.devise}
        peutEcrire={droits.peutEcrire}
        tri={liste.criteres}
        lignesMinimum={Math.ceil((liste.defilement + window.innerHeight) / 40)}
        trier={(colonne) => liste.changerCriteres(triApresClic(liste.criteres, colonne))}
        basculer={(id) => p.changerSelection(basculerSelection(p.selection, id))}
        basculerTout={() => p.changerSelection(basculerToutSelectionner(p.selection, liste.affichees))}
        ouvrir={p.ouvrir}
        modifier={p.modifier}
        alignement={p.alignement}
      />
    </>
  );
}
