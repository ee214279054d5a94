// The set-up assistant's draft, its checks, and what it creates: the owner's
// account and the organisation identity. The PIN is never part of the draft.
import { changerPays, FONCTION_SIGNATAIRE_PAR_DEFAUT, STRUCTURE_PAR_DEFAUT, type Structure } from '../documents/identite';
import type { Compte } from './compte';

export const CLE_BROUILLON_ASSISTANT = 'korval-assistant-draft-v1';

export interface BrouillonAssistant {
  etape: number;
  identifiant: string;
  nomOrganisme: string;
  paysCode: string;
  villeSignature: string;
  signataireNom: string;
  signataireFonction: string;
}

export const BROUILLON_INITIAL: Readonly<BrouillonAssistant> = {
  etape: 1,
  identifiant: 'proprietaire',
  nomOrganisme: '',
  paysCode: 'CG',
  villeSignature: 'Brazzaville',
  signataireNom: '',
  signataireFonction: FONCTION_SIGNATAIRE_PAR_DEFAUT,
};

/** The stored draft over the initial values: a value counts only when of the expected type. */
export function lireBrouillon(texte: string | null): BrouillonAssistant {
  const brouillon = { ...BROUILLON_INITIAL };
  let stocke: unknown;
  try {
    stocke = texte === null ? null : JSON.parse(texte);
  } catch {
    return brouillon;
  }
  if (typeof stocke !== 'object' || stocke === null) return brouillon;
  for (const cle of Object.keys(BROUILLON_INITIAL) as (keyof BrouillonAssistant)[]) {
    const valeur = (stocke as Record<string, unknown>)[cle];
    if (typeof valeur === typeof BROUILLON_INITIAL[cle]) Object.assign(brouillon, { [cle]: valeur });
  }
  if (brouillon.etape !== 2) brouillon.etape = 1;
  return brouillon;
}

export const PIN_VALIDE = /^\d{6}$/;

/** Keeps the digits of what was typed in a PIN box, six at most. */
export const chiffresPin = (texte: string) => texte.replace(/\D/g, '').slice(0, 6);

/** A refusal of the assistant and the step-1 field it is about. */
export interface ErreurAssistant {
  champ: 'identifiant' | 'pin';
  message: string;
}

export function erreurAssistant(identifiant: string, pin: string): ErreurAssistant | null {
  if (identifiant.trim() === '') return { champ: 'identifiant', message: "L'identifiant Propriétaire est obligatoire." };
  if (!PIN_VALIDE.test(pin)) return { champ: 'pin', message: 'Le code PIN doit comporter exactement 6 chiffres.' };
  return null;
}

export function structureAssistant(brouillon: BrouillonAssistant): Structure {
  return {
    ...changerPays({ ...STRUCTURE_PAR_DEFAUT, niveaux: [] }, brouillon.paysCode),
    nomOrganisme: brouillon.nomOrganisme.trim() || 'Mon Entreprise',
    villeSignature: brouillon.villeSignature.trim() || 'Brazzaville',
    signataireTitre: '',
    signataireNom: brouillon.signataireNom.trim(),
    signataireFonction: brouillon.signataireFonction.trim() || FONCTION_SIGNATAIRE_PAR_DEFAUT,
  };
}

export function compteProprietaire(
  brouillon: BrouillonAssistant,
  secret: { sel_hex: string; pin_hash_hex: string },
  id: string,
  maintenant: string,
): Compte {
  const identifiant = brouillon.identifiant.trim();
  return {
    id,
    identifiant,
    nom_affiche: identifiant,
    nom_complet: brouillon.signataireNom.trim() || identifiant,
    role: 'proprietaire',
    sel_hex: secret.sel_hex,
    pin_hash_hex: secret.pin_hash_hex,
    actif: true,
    cree_le: maintenant,
  };
}
