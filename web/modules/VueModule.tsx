// The generic module screen: list, record form and record sheet of one module.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Banniere } from '../composants/Banniere';
import { BarreContexte } from '../composants/BarreContexte';
import { Icone } from '../composants/Icone';
import { ApercuA4 } from '../documents/ApercuA4';
import type { Structure } from '../documents/identite';
import type { Droits } from '../security/droits';
import type { AccesCollaborateur } from '../wifi/collaborateur/types';
import { DialogueSaisieNonEnregistree, DialogueSuppression } from './DialoguesModule';
import { ecritureFiches } from './ecriture-fiches';
import { focaliserPremiereErreur, useFocusVue } from './useFocusVue';
import { EcranListe } from './EcranListe';
import { FicheDetail } from './FicheDetail';
import { FormulaireFiche } from './FormulaireFiche';
import { referencesSuppression } from './lien-tables';
import { dateDuJour } from '../domaine/dates';
import { encaissementDuSolde } from '../domaine/recu-loyer';
import type { IntentionModule } from './intention-module';
import type { ConservationSaisie } from './saisie-conservee';
import { libellePeriode, PERIODE_VIDE } from '../domaine/periode';
import { cleCode } from '../domaine/reperes-module';
import { designationSuppression, retirerDeSelection } from './selection';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { useAlignement } from './useAlignement';
import { useDocumentsModule } from './useDocumentsModule';
import { useFormulaire } from './useFormulaire';
import { useConservationSaisie } from './useConservationSaisie';
import { useCsvModule } from './useCsvModule';
import { useListeModule } from './useListeModule';
import { useEchapRetour, useRetourModule } from './useRetourModule';
import { texteValeur } from '../domaine/valeurs-fiche';
import './module.css';

/** What the view shows: the list, the record form or the record sheet. */
export type ModeVue = 'liste' | 'formulaire' | 'fiche';

export interface ProprietesVueModule {
  module: DefinitionModule;
  identifiant: string;
  droits: Droits;
  structure: Structure;
  formation: boolean;
  telephone: boolean;
  signalerModification: (modifie: boolean) => void;
  signalerMode: (mode: ModeVue) => void;
  donneesModifiees: () => void;
  entrainer: () => void;
  /** In a collaborator's browser: the owner's tables and the way changes are sent. */
  collaborateur?: AccesCollaborateur;
  /** Keeps the open form's edits across a lock. */
  conservation?: ConservationSaisie;
  /** What the screen that opened the module asks of it, taken once the list is loaded. */
  intention?: IntentionModule | null;
  intentionTraitee?: () => void;
}

interface Confirmation {
  ids: string[];
  designation: string;
  /** How many records of other modules refer to those being deleted, or null. */
  references: string | null;
}

export function VueModule(p: ProprietesVueModule) {
  const { module } = p;
  const devise = p.structure.devise;
  const tablesRecues = p.collaborateur && !p.formation ? p.collaborateur.tables : undefined;
  const recues = tablesRecues ? (tablesRecues[module.table] ?? []) : undefined;
  const liste = useListeModule(module, p.formation, recues);
  const alignement = useAlignement(module);
  const ecriture = useMemo(
    () => ecritureFiches(module.table, p.identifiant, p.formation, p.collaborateur),
    [module.table, p.identifiant, p.formation, p.collaborateur],
  );
  const formulaire = useFormulaire({ module, formation: p.formation, ecriture, devise });
  const [mode, setMode] = useState<ModeVue>('liste');
  const [ficheCourante, setFicheCourante] = useState<Fiche | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const [confirmation, setConfirmation] = useState<Confirmation | null>(null);
  const [dialogueSaisie, setDialogueSaisie] = useState(false);
  const [outilsOuverts, setOutilsOuverts] = useState(false);
  const periode = libellePeriode(liste.criteres.periode ?? PERIODE_VIDE);
  const contexte = useMemo(
    () => ({ module, structure: p.structure, preferences: alignement.preferences, periode }),
    [module, p.structure, alignement.preferences, periode],
  );
  const documents = useDocumentsModule(contexte, setMessage);
  const { recharger } = liste;
  const { donneesModifiees } = p;
  const apresImport = useCallback(async () => {
    await recharger();
    donneesModifiees();
  }, [recharger, donneesModifiees]);
  const csv = useCsvModule({ module, identifiant: p.identifiant, formation: p.formation, existantes: liste.fiches, devise, afficherMessage: setMessage, apresImport });

  useEffect(() => p.signalerMode(mode), [mode, p.signalerMode]);
  useEffect(() => p.signalerModification(mode === 'formulaire' && formulaire.modifie), [mode, formulaire.modifie, p.signalerModification]);
  useRestaurerDefilement(mode === 'liste' && !liste.chargement, liste.defilement);
  useFocusVue(module.id, mode);
  useConservationSaisie(
    p.conservation,
    () => (mode === 'formulaire' && formulaire.modifie ? { ...formulaire.etatSaisie(), moduleId: module.id, formation: p.formation } : null),
    (saisie) => {
      if (saisie.moduleId !== module.id || saisie.formation !== p.formation) return false;
      formulaire.reprendre(saisie);
      setMode('formulaire');
      return true;
    },
  );

  const quitterVers = (suivant: ModeVue) => {
    liste.memoriserDefilement();
    setMode(suivant);
  };
  const nouveau = (prerempli?: Fiche) => {
    formulaire.ouvrirNouveau(prerempli);
    quitterVers('formulaire');
  };
  const modifier = (fiche: Fiche) => {
    formulaire.ouvrirEdition(fiche);
    quitterVers('formulaire');
  };
  const ouvrir = (fiche: Fiche) => {
    setFicheCourante(fiche);
    quitterVers('fiche');
  };

  // A partial payment's sheet starts the payment of the rest as a record of its own.
  const soldeAEncaisser = module.id === 'module3' && ficheCourante && p.droits.peutEcrire ? encaissementDuSolde(ficheCourante, dateDuJour()) : null;
  const { intention, intentionTraitee } = p;
  useEffect(() => {
    if (!intention || liste.chargement) return;
    intentionTraitee?.();
    if (intention.type === 'ouvrir') {
      const fiche = liste.fiches.find((candidate) => texteValeur(candidate.id) === intention.id);
      if (fiche) ouvrir(fiche);
    } else if (intention.type === 'nouvelle') {
      if (p.droits.peutEcrire) nouveau(intention.valeurs);
    } else liste.changerCriteres({ restriction: { ids: intention.ids, libelle: intention.libelle } });
    // Taken once, when the records are there.
  }, [intention, liste.chargement]);

  const revenirALaListe = () => {
    formulaire.reinitialiser();
    setDialogueSaisie(false);
    setMode('liste');
  };
  const quitter = (force = false) => {
    if (mode === 'formulaire' && formulaire.modifie && !force) setDialogueSaisie(true);
    else revenirALaListe();
  };

  const enregistrer = async () => {
    if (!p.droits.peutEcrire) {
      setMessage('Rôle Lecteur : enregistrement refusé (lecture seule).');
      return;
    }
    const resultat = await formulaire.enregistrer();
    setDialogueSaisie(false);
    if (!resultat.ok) {
      // Validation errors show under their fields; other failures in the banner.
      if (resultat.message) setMessage(resultat.message);
      // A conflict goes to the conflict dialog: the form closes.
      if (resultat.conflit) revenirALaListe();
      else if (!resultat.message) focaliserPremiereErreur();
      return;
    }
    setMessage(resultat.message);
    setFicheCourante(resultat.fiche);
    setMode('liste');
    await liste.recharger();
    p.donneesModifiees();
  };

  // The confirmation opens once the records referring to those being deleted are counted.
  const demanderSuppression = (fiches: readonly Fiche[], designation: string) => {
    void referencesSuppression(module.id, fiches, p.formation, tablesRecues).then((references) =>
      setConfirmation({ ids: fiches.map((fiche) => texteValeur(fiche.id)), designation, references }),
    );
  };

  const supprimer = async ({ ids }: Confirmation) => {
    setConfirmation(null);
    let refus: string | null;
    try {
      refus = await ecriture.supprimer(ids);
    } catch {
      refus = 'Suppression non appliquée.';
    }
    if (refus !== null) {
      setMessage(refus);
      await liste.recharger();
      return;
    }
    liste.changerSelection(retirerDeSelection(liste.selection, ids));
    if (mode === 'fiche' && ficheCourante && ids.includes(texteValeur(ficheCourante.id))) setMode('liste');
    await liste.recharger();
    p.donneesModifiees();
    setMessage(`${ids.length} élément(s) supprimé(s) définitivement.`);
  };

  // Back requests: the open dialog first, then the form or the sheet.
  useRetourModule(() => {
    if (dialogueSaisie) setDialogueSaisie(false);
    else if (outilsOuverts) setOutilsOuverts(false);
    else if (confirmation) setConfirmation(null);
    else if (documents.apercu) documents.fermerApercu();
    else if (mode !== 'liste') quitter();
    else return false;
    return true;
  });
  useEchapRetour(mode !== 'liste');

  return (
    <>
      {mode !== 'liste' && (
        <BarreContexte
          testid="barre-contextuelle-module"
          titre={`${mode === 'fiche' ? 'Fiche' : formulaire.edition ? 'Modifier' : 'Nouveau'} · ${module.objetCentral}`}
          retour={{ testid: 'btn-retour-vue-module', action: () => quitter() }}
          droite={{ testid: 'btn-fermer-vue-module', libelle: mode === 'fiche' ? 'Fermer' : 'Annuler', action: () => quitter() }}
        />
      )}
      {mode !== 'liste' && !p.telephone && (
        <div className="korval-ecran korval-retour-liste korval-sans-impression">
          <button type="button" className="korval-btn" onClick={() => quitter()}>
            <Icone nom="chevron-gauche" />
            Retour à la liste
          </button>
        </div>
      )}
      {mode === 'liste' && (
        <EcranListe
          module={module}
          liste={liste}
          droits={p.droits}
          devise={devise}
          message={message}
          fermerMessage={() => setMessage(null)}
          csv={csv}
          nouveau={() => nouveau()}
          ouvrir={ouvrir}
          modifier={modifier}
          alignement={alignement}
          supprimer={(fiches) => demanderSuppression(fiches, designationSuppression(fiches, cleCode(module)))}
          documents={documents}
          telephone={p.telephone}
          outilsOuverts={outilsOuverts}
          basculerOutils={setOutilsOuverts}
        />
      )}
      {mode === 'formulaire' && (
        <section className="korval-ecran">
          {message && <Banniere message={message} fermer={() => setMessage(null)} testid="message-info-module" />}
          <FormulaireFiche
            module={module}
            valeurs={formulaire.calculees}
            erreurs={formulaire.erreurs}
            devise={devise}
            edition={formulaire.edition}
            formation={p.formation}
            recues={tablesRecues}
            changer={formulaire.changer}
            enregistrer={() => void enregistrer()}
            annuler={() => quitter()}
            entrainer={p.entrainer}
          />
        </section>
      )}
      {mode === 'fiche' && ficheCourante && (
        <section className="korval-ecran">
          {message && <Banniere message={message} fermer={() => setMessage(null)} testid="message-info-module" />}
          <FicheDetail
            module={module}
            fiche={ficheCourante}
            devise={devise}
            documents={documents}
            droits={p.droits}
            supprimer={() => demanderSuppression([ficheCourante], `cette fiche (${module.objetCentral})`)}
            modifier={() => modifier(ficheCourante)}
            enregistrerSolde={soldeAEncaisser ? () => nouveau(soldeAEncaisser) : undefined}
          />
        </section>
      )}
      {dialogueSaisie && (
        <DialogueSaisieNonEnregistree continuer={() => setDialogueSaisie(false)} abandonner={() => quitter(true)} enregistrer={() => void enregistrer()} />
      )}
      {documents.apercu && (
        <ApercuA4
          {...documents.apercu}
          onChangerOrientation={(o) => documents.changerOrientation(documents.apercu?.typeDocument ?? 'liste', o)}
          onImprimer={documents.imprimerApercu}
          onTelechargerPdf={documents.exporterApercu}
          {...(documents.ficheApercu ? { onPartager: () => documents.partager(documents.ficheApercu!) } : {})}
          onFermer={documents.fermerApercu}
        />
      )}
      {confirmation && (
        <DialogueSuppression
          designation={confirmation.designation}
          references={confirmation.references}
          annuler={() => setConfirmation(null)}
          confirmer={() => void supprimer(confirmation)}
        />
      )}
    </>
  );
}

/** Back on the list, the window returns to where the list was, at the next frame. */
function useRestaurerDefilement(actif: boolean, position: number) {
  const fait = useCallback(() => window.scrollTo({ top: position, behavior: 'instant' }), [position]);
  useEffect(() => {
    if (!actif) return;
    const image = requestAnimationFrame(fait);
    return () => cancelAnimationFrame(image);
  }, [actif, fait]);
}
