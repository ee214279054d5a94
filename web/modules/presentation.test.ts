import { describe, expect, it } from 'vitest';
import { MODULES, moduleParId } from '../domaine/catalogue';
import { colonneFiche, largeurEmEstimee, libelleCourt, presentationChamp } from './presentation';
import type { DefinitionChamp } from '../domaine/types';

// Fields whose label or hint differ from the full label and the type's hint.
const PARTICULIERS: readonly (readonly [string, string, string, string])[] = [
  ['module1', 'prix_unitaire', 'Loyer mensuel (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module1', 'montant_verse', 'Caution reçue (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module1', 'observations', 'Compteurs eau/électricité', 'Notes facultatives'],
  ['module2', 'quantite', 'Mois entrée', 'Caution+avance'],
  ['module2', 'prix_unitaire', 'Loyer mensuel (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module2', 'montant_verse', 'Encaissé à l\'entrée (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module2', 'observations', "État des lieux d'entrée", 'Notes facultatives'],
  ['module3', 'prix_unitaire', 'Loyer mensuel (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module3', 'montant_verse', 'Montant encaissé (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module3', 'observations', 'Réf. transaction Mobile', 'Notes facultatives'],
  ['module4', 'prix_unitaire', 'Coût unitaire (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module4', 'montant_verse', 'Déjà payé (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module4', 'observations', 'Pièces remplacées', 'Notes facultatives'],
  ['module5', 'organisme_reference', 'Administration / Assureur', 'Renseigner : administration / assureur'],
  ['module5', 'prix_unitaire', 'Montant unitaire (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module5', 'montant_verse', 'Déjà réglé (FCFA)', 'Chiffres uniquement (espaces auto)'],
  ['module5', 'observations', 'N° quittance fiscale', '0 % frais'],
];

const champDe = (id: string, cle: string) => moduleParId(id)!.champs.find((c) => c.cle === cle)!;
const estParticulier = (id: string, cle: string) => PARTICULIERS.some(([m, c]) => m === id && c === cle);

const hintParType = (champ: DefinitionChamp) => {
  if (champ.type === 'calcule') return 'Calcul automatique en temps réel';
  if (champ.type === 'select' || champ.type === 'statut') return 'Choisir une option';
  return `Renseigner : ${champ.libelle.toLowerCase()}`;
};

describe('libellés des cinq formulaires', () => {
  it.each(PARTICULIERS)('%s %s : « %s », aide « %s »', (id, cle, label, hint) => {
    const presentation = presentationChamp(champDe(id, cle));
    expect([presentation.label, presentation.hint]).toEqual([label, hint]);
  });

  const ordinaires = MODULES.flatMap((m) =>
    m.champs.filter((c) => !estParticulier(m.id, c.cle)).map((c) => [m.id, c.cle, c] as const),
  );
  it.each(ordinaires)('%s %s : libellé complet et aide du type', (_id, _cle, champ) => {
    const { label, hint, placeholder } = presentationChamp(champ);
    expect([label, hint]).toEqual([champ.libelle, hintParType(champ)]);
    if (champ.type === 'texte' && !champ.cle.includes('telephone'))
      expect(placeholder).toBe(`Saisir ${champ.libelle.toLowerCase()}`);
  });

  it('affiche la devise de l’organisation dans les montants seulement', () => {
    expect(presentationChamp(champDe('module1', 'prix_unitaire'), 'CDF').label).toBe('Loyer mensuel (CDF)');
    expect(presentationChamp(champDe('module1', 'prix_unitaire'), '  ').label).toBe('Loyer mensuel (FCFA)');
    expect(presentationChamp(champDe('module1', 'montant_total'), 'CDF').label).toBe('Dépôt exigé');
  });
});

describe('libelleCourt', () => {
  it.each([
    ['Numéro d’ordre', 'N° ordre'],
    ['Numero de la facture', 'N° facture'],
    ['Date d\'expiration de l\'assurance', 'Fin assurance'],
    ['Date de mise en service', 'Date service'],
    ['Montant total des charges', 'Total des charges'],
    ['Montant restant a payer', 'Reste à payer'],
    ['Montant du loyer', 'Loyer'],
    ['Nombre total de pièces', 'Nb pièces'],
    ['Référence du dossier', 'Réf. dossier'],
    ['Charges déductibles admises', 'Charges déductibles'],
    ['Surface réelle du terrain', 'Surface terrain'],
    ['Loyer calculée', 'Loyer'],
    ['Loyer calculé', 'Loyer calculé'],
    ['Logement concerné', 'Logement concerné'],
    ['Pièces concernées', 'Pièces'],
    ['Montant actuellement dû', 'Montant dû'],
    ['Quittance officielle', 'Quittance'],
    ['Dégâts constatés', 'Dégâts'],
    ['Valeur (estimée)  du bien', 'Valeur du bien'],
    ['nom du garant', 'Nom du garant'],
    ['Montant (F CFA)', 'Montant'],
    ['Référence transaction Mobile Money/banque, participation eau/ordures et remarques', 'Réf. transaction Mobile'],
    ['Administration / Assureur / Réf.', 'Administration / Assureur'],
    ['Relevé mensuel des compteurs de la copropriété', 'Relevé mensuel'],
    ['Enregistrees', 'Enregistrees'],
  ])('%j donne %j', (base, court) => {
    expect(libelleCourt(base)).toBe(court);
  });
});

describe('presentationChamp', () => {
  it('construit placeholder, aide et infobulle', () => {
    expect(presentationChamp({ cle: 'telephone_garant', libelle: 'Téléphone du garant', type: 'texte' })).toEqual({
      label: 'Téléphone du garant',
      labelComplet: 'Téléphone du garant',
      placeholder: 'Ex. +242 06 612 34 56',
      hint: 'Renseigner : téléphone du garant',
      tooltip: 'Téléphone du garant — Renseigner : téléphone du garant',
      largeurEmEstimee: 9.76,
      compatibleDemiColonne: false,
    });
  });

  it.each<[DefinitionChamp, string, string]>([
    [{ cle: 'nb', libelle: 'Nombre (auto)', type: 'entier' }, 'Ex. 1', 'Renseigner : nombre'],
    [{ cle: 'loyer', libelle: ' Loyer (XAF) ', type: 'montant' }, 'Ex. 25 000', 'Chiffres uniquement (espaces auto)'],
    [{ cle: 'notes', libelle: 'Notes (visites, clés)', type: 'textarea' }, 'Précisions ou notes (facultatif)', 'Visites, clés'],
    [{ cle: 'whatsapp', libelle: 'WhatsApp', type: 'entier' }, 'Ex. 1', 'Renseigner : whatsapp'],
    [{ cle: 'code_interne', libelle: '', type: 'texte' }, 'Saisir code_interne', 'Renseigner : code_interne'],
  ])('%j : placeholder %j, aide %j', (champ, placeholder, hint) => {
    expect(presentationChamp(champ)).toMatchObject({ placeholder, hint });
  });

  it.each<[DefinitionChamp, boolean]>([
    [{ cle: 'date', libelle: 'Date', type: 'date', obligatoire: true }, true],
    [{ cle: 'ref', libelle: 'Réf.', type: 'texte', court: true }, true],
    [{ cle: 'ref', libelle: 'Réf.', type: 'texte' }, false],
    [{ cle: 'choix', libelle: 'Choix', type: 'select', options: ['Court', 'Vingt caractères pil'] }, true],
    [{ cle: 'choix', libelle: 'Choix', type: 'select', options: ['Vingt et un caractères'] }, false],
    [{ cle: 'loyer', libelle: 'Loyer mensuel', type: 'montant' }, false],
    [{ cle: 'textarea', libelle: 'Note', type: 'textarea' }, false],
  ])('%j sur une demi-colonne : %s', (champ, attendu) => {
    expect(presentationChamp(champ).compatibleDemiColonne).toBe(attendu);
  });
});

describe('largeurEmEstimee', () => {
  it.each([
    ['', 0],
    ['MW@#%', 4.6],
    ['AÉÜ', 2.04],
    ['mw', 1.56],
    ["ilI1!.,;:'’|()[] ", 5.44],
    ['frtj-/', 2.52],
    ['aé°*', 2.24],
    ['Statut du bien *', 7.7],
  ])('%j mesure %s em', (texte, largeur) => {
    expect(largeurEmEstimee(texte)).toBe(largeur);
  });
});

describe('colonneFiche', () => {
  it.each<[DefinitionChamp['type'], string, 'full' | 'half']>([
    ['texte', 'LOG-DMX-001 — Appartement', 'half'],
    ['texte', 'LOG-DMX-001 — Appartement F3', 'full'],
    ['textarea', '', 'full'],
  ])('%s %j : %s', (type, valeur, colonne) => {
    expect(colonneFiche({ cle: 'x', libelle: 'X', type }, valeur)).toBe(colonne);
  });
});
