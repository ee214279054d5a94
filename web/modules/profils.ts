// The width a field is likely to need on a form, guessed from its type, key
// and label: a count or a code is narrow, a name or an address is wide, free
// notes take a whole row. The first matching rule wins.
import type { DefinitionChamp } from '../domaine/types';

export type ProfilLargeur = 'pleine_largeur' | 'etendu' | 'genereux' | 'modere' | 'compact';

export interface ProfilChamp {
  readonly profil: ProfilLargeur;
  /** The share of a row the field asks for; 100 or more makes it a row of its own. */
  readonly poidsBase: number;
}

const PLEINE_LARGEUR: ProfilChamp = { profil: 'pleine_largeur', poidsBase: 100 };
const ETENDU: ProfilChamp = { profil: 'etendu', poidsBase: 40 };
const GENEREUX: ProfilChamp = { profil: 'genereux', poidsBase: 30 };
const MODERE: ProfilChamp = { profil: 'modere', poidsBase: 20 };
const COMPACT: ProfilChamp = { profil: 'compact', poidsBase: 10 };

const CLES_TEXTE_LONG = [
  'observation', 'commentaire', 'remarque', 'notelong', 'note_long', 'noteslong', 'notes_long',
  'descriptionlong', 'description_long', 'protocole', 'programmedetail', 'programme_detail',
  'consignes', 'bibliographie',
];

const CLES_COMPACTES = new Set([
  'age', 'coefficient', 'coef', 'credit', 'credits', 'credit_ects', 'credits_ects', 'credit_valides',
  'credits_valides', 'seuil', 'seuil_alerte', 'seuil_mini', 'quantite', 'quantite_stock', 'qte',
  'effectif', 'effectif_presents', 'nouveaux_visiteurs', 'taille_foyer', 'duree', 'duree_jours',
  'duree_minutes', 'heures', 'heures_prevues', 'temps_compose', 'note', 'note_obtenue', 'note_visee',
  'taux', 'pourcent', 'pourcentage', 'rang', 'etage', 'places', 'chambres', 'pax', 'score',
  'code_postal', 'cp',
]);

// Integers that hold a measure or an amount rather than a small count.
const CLES_ENTIER_NON_COMPACT = [
  'kilometr', 'compteur', 'annee', 'surface', 'superficie', 'montant', 'prix', 'cout', 'valeur',
  'budget', 'solde', 'reste', 'verse', 'attendu', 'salaire', 'loyer', 'taxe',
];

const PREFIXES_REFERENCE = ['code', 'ref', 'reference', 'numero', 'num', 'matricule'];

/** Keys of names, titles and subjects. */
const LISTE_N = [
  'nom_complet', 'nom_prenom', 'client_nom', 'patient_nom', 'conducteur_nom', 'nom_patient',
  'nom_client', 'nom_fidele', 'nom_organisme', 'nom_structure', 'signataire_nom', 'chauffeur',
  'beneficiaire', 'employe', 'salarie', 'fidele', 'responsable', 'prescripteur', 'enseignant',
  'designation', 'intitule', 'libelle', 'motif', 'sujet', 'theme', 'objet', 'formation', 'matiere',
  'medicament', 'article', 'prestation', 'evenement', 'email', 'courriel',
];

/** Keys of places, organisations and categories. */
const LISTE_P = [
  'adresse', 'rue', 'avenue', 'boulevard', 'voie', 'lieu', 'emplacement', 'etablissement',
  'universite', 'centre', 'organisme', 'prestataire', 'fournisseur', 'grossiste', 'bailleur',
  'compagnie', 'hotel', 'destination', 'consulat', 'departement', 'ministere', 'classe_therapeutique',
  'categorie', 'rubrique', 'poste', 'volet', 'bloc', 'service', 'guichet', 'chapitre', 'procedure',
  'itineraire', 'trajet', 'bien', 'logement', 'immeuble', 'fonction', 'signataire_fonction',
  'mutuelle', 'entite',
];

/** Keys of short values: towns, telephones, dates, states, codes, small measures. */
const LISTE_V = [
  'ville', 'commune', 'localite', 'quartier', 'cellule', 'pays', 'zone', 'telephone', 'tel',
  'whatsapp', 'date', 'statut', 'etat', 'mode_', 'sens', 'type_', 'session', 'serie', 'niveau',
  'salle', 'amphi', 'rayon', 'creneau', 'plaque', 'immatriculation', 'lot', 'code', 'ref',
  'reference', 'numero', 'num', 'matricule', 'civilite', 'sexe', 'genre', 'pin', 'identifiant',
  'kilometr', 'surface', 'superficie',
];

const contientUn = (cle: string, sousChaines: readonly string[]) => sousChaines.some((s) => cle.includes(s));

// `\b` without the `u` flag is an ASCII word boundary: "âge" or "localité" do not count.
const LIBELLE_AGE = /\bage\b/i;
const LIBELLE_NOM_COMPLET = /\bnom complet\b/i;
const LIBELLE_ADRESSE = /\badresse\b/i;
const LIBELLE_LIEU_OU_TELEPHONE = /\b(?:ville|commune|localite|t[ée]l[ée]phone)\b/i;

function estCompact(champ: DefinitionChamp, cle: string): boolean {
  return (
    CLES_COMPACTES.has(cle) ||
    /^(?:nb|nombre)_\w+$/.test(cle) ||
    LIBELLE_AGE.test(champ.libelle) ||
    (champ.type === 'entier' && !contientUn(cle, CLES_ENTIER_NON_COMPACT))
  );
}

function profilChoix(champ: DefinitionChamp, cle: string): ProfilChamp {
  const optionLaPlusLongue = Math.max(0, ...(champ.options ?? []).map((option) => option.length));
  return optionLaPlusLongue > 24 || contientUn(cle, LISTE_P) ? GENEREUX : MODERE;
}

/** The field's width profile and base weight. */
export function profilLargeur(champ: DefinitionChamp): ProfilChamp {
  const cle = champ.cle.toLowerCase();
  if (champ.type === 'textarea' || contientUn(cle, CLES_TEXTE_LONG)) return PLEINE_LARGEUR;
  if (estCompact(champ, cle)) return COMPACT;
  if (['date', 'montant', 'calcule', 'statut'].includes(champ.type)) return MODERE;
  if (PREFIXES_REFERENCE.some((prefixe) => cle === prefixe || cle.startsWith(`${prefixe}_`))) return MODERE;
  if (champ.type === 'select') return profilChoix(champ, cle);
  if (contientUn(cle, LISTE_N) || LIBELLE_NOM_COMPLET.test(champ.libelle)) return ETENDU;
  if (contientUn(cle, LISTE_P) || LIBELLE_ADRESSE.test(champ.libelle)) return GENEREUX;
  if (contientUn(cle, LISTE_V) || LIBELLE_LIEU_OU_TELEPHONE.test(champ.libelle)) return MODERE;
  return champ.court ? MODERE : GENEREUX;
}
