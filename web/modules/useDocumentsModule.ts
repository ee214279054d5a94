// Documents of the module on screen: list and sheet orientations, the preview, the
// exports, prints, blank form and WhatsApp summary, reported in the module banner.
// One document action runs at a time; a press while one runs does nothing.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { construireDocument, partiesLoyer, type ContexteDocument } from '../documents/construire-document';
import type { DemandeDocument, Orientation } from '../documents/demande-document';
import { exporterPdf } from '../documents/exporter-pdf';
import { genererFicheVierge } from '../documents/fiche-vierge';
import { imprimerDocument } from '../documents/imprimer';
import { ISSUE_EXPORT, ISSUE_IMPRESSION, messageDocument, messageErreur, nomFichierDocument } from '../documents/messages-documents';
import { enregistrerOrientation, preferencesOrientation } from '../documents/orientations';
import { recapitulatifFiche } from '../documents/recapitulatif';
import { lire_fiches_module } from '../db/fiches';
import { paysParCode } from '../domaine/pays';
import { numeroWhatsApp, telephoneLocataire } from '../domaine/relance';
import { nomFichierRecu } from '../domaine/recu-loyer';
import type { Fiche } from '../domaine/types';

type TypeDocument = 'fiche' | 'liste';

interface SourceApercu {
  type: TypeDocument;
  fiches: readonly Fiche[];
  titre: string;
}

export interface DocumentsModule {
  orientationListe: Orientation;
  orientationFiche: Orientation;
  changerOrientation: (type: TypeDocument, orientation: Orientation) => void;
  occupe: boolean;
  apercu: DemandeDocument | null;
  /** The one record the preview was made from, when it was. */
  ficheApercu: Fiche | null;
  ouvrirApercu: (type: TypeDocument, fiches: readonly Fiche[]) => void;
  fermerApercu: () => void;
  imprimerApercu: () => Promise<void>;
  exporterApercu: () => Promise<void>;
  exporterSelection: (fiches: readonly Fiche[]) => void;
  exporterFiche: (fiche: Fiche) => void;
  imprimerFiche: (fiche: Fiche) => void;
  ficheVierge: () => void;
  partager: (fiche: Fiche) => void;
}

export function useDocumentsModule(contexteVue: ContexteDocument, signaler: (message: string) => void): DocumentsModule {
  const { module, structure } = contexteVue;
  // A rent record's document names its lease's tenant and dwelling.
  const [baux, setBaux] = useState<readonly Fiche[]>([]);
  useEffect(() => {
    if (module.id === 'module3') void lire_fiches_module('locataires_baux', false).then(setBaux, () => undefined);
  }, [module.id]);
  const contexte = useMemo(() => ({ ...contexteVue, baux }), [contexteVue, baux]);
  const [orientations, setOrientations] = useState(preferencesOrientation);
  const [listeChangee, setListeChangee] = useState(false);
  const [source, setSource] = useState<SourceApercu | null>(null);
  const [occupe, setOccupe] = useState(false);
  const enCours = useRef(false);

  const orientationDe = (type: TypeDocument) => orientations[type];
  const demande = (type: TypeDocument, fiches: readonly Fiche[], titre: string) => construireDocument(contexte, fiches, titre, orientationDe(type), type);
  const titre = (type: TypeDocument) => (type === 'fiche' ? module.objetCentral : `État — ${module.nom}`);

  const changerOrientation = useCallback((type: TypeDocument, orientation: Orientation) => {
    setOrientations(enregistrerOrientation(type, orientation));
    if (type === 'liste') setListeChangee(true);
  }, []);

  const executer = async (action: () => Promise<string>) => {
    if (enCours.current) return;
    enCours.current = true;
    setOccupe(true);
    try {
      signaler(await action());
    } finally {
      enCours.current = false;
      setOccupe(false);
    }
  };

  // A rent record's file says what it holds: "quittance-…" or "recu-partiel-…".
  const nomFichier = (d: DemandeDocument, fiche: Fiche | null) =>
    fiche && module.id === 'module3' && d.typeDocument === 'fiche'
      ? nomFichierRecu(fiche, partiesLoyer(fiche, baux).locataire)
      : nomFichierDocument(module.id, d.orientation ?? 'portrait', Date.now());

  const exporter = (d: DemandeDocument, fiche: Fiche | null = null) =>
    executer(async () => {
      const orientation = d.orientation ?? 'portrait';
      try {
        return messageDocument(await exporterPdf(d, nomFichier(d, fiche)), orientation, ISSUE_EXPORT);
      } catch (erreur) {
        return messageErreur(erreur, ISSUE_EXPORT);
      }
    });

  const imprimer = (d: DemandeDocument) =>
    executer(async () => {
      try {
        return messageDocument(imprimerDocument(d), d.orientation ?? 'portrait', ISSUE_IMPRESSION);
      } catch (erreur) {
        return messageErreur(erreur, ISSUE_IMPRESSION);
      }
    });

  // The summary goes to the tenant when the record is, or links to, a lease with a phone;
  // otherwise WhatsApp asks the user for the contact.
  const partager = async (fiche: Fiche) => {
    const baux = fiche.code_bail ? await lire_fiches_module('locataires_baux', false).catch(() => []) : [];
    const numero = numeroWhatsApp(telephoneLocataire(fiche, baux), paysParCode(structure.paysCode).indicatif) ?? '';
    signaler(recapitulatifFiche(module, fiche, structure, numero));
  };

  const apercu = useMemo(
    () => (source ? construireDocument(contexte, source.fiches, source.titre, orientations[source.type], source.type) : null),
    [source, contexte, orientations],
  );

  return {
    orientationListe: orientations.liste,
    orientationFiche: orientations.fiche,
    changerOrientation,
    occupe,
    apercu,
    ficheApercu: source?.fiches.length === 1 ? source.fiches[0]! : null,
    ouvrirApercu: (type, fiches) => setSource({ type, fiches, titre: titre(type) }),
    fermerApercu: () => setSource(null),
    imprimerApercu: () => (apercu ? imprimer(apercu) : Promise.resolve()),
    exporterApercu: () => (apercu ? exporter(apercu, source?.fiches.length === 1 ? source.fiches[0]! : null) : Promise.resolve()),
    exporterSelection: (fiches) => void exporter(demande('liste', fiches, `${module.nom} — Sélection`)),
    exporterFiche: (fiche) => void exporter(demande('fiche', [fiche], titre('fiche')), fiche),
    imprimerFiche: (fiche) => void imprimer(demande('fiche', [fiche], titre('fiche'))),
    ficheVierge: () => void executer(() => genererFicheVierge(module, structure, listeChangee ? orientations.liste : preferencesOrientation().vierge)),
    partager: (fiche) => void partager(fiche),
  };
}

