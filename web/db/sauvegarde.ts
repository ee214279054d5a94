// Encrypted backups of the module tables and the identity: building the payload
// for an export or for the safety copy made before a restore, and reading a
// backup file back into a checked payload with what restoring it would change.
import { MODULES } from '../domaine/catalogue';
import { db, IDENTIFIANT_PAQUET, maintenantIso } from './base';
import { planRestauration, type PlanRestauration } from './plan-restauration';
import { fiches_a_remplacer } from './restauration';
import {
  chiffrerSauvegarde,
  dechiffrerSauvegarde,
  nomCopieAvantRestauration,
  nomFichierSauvegarde,
  texteEnveloppe,
} from './sauvegarde-chiffree';

export interface FichierSauvegarde {
  nomFichier: string;
  texte: string;
}

/** A decrypted and checked backup, and what restoring it would change today. */
export interface RestaurationPreparee {
  charge: Record<string, unknown>;
  plan: PlanRestauration;
}

/** application, exporte_le, structure, then every record of each module table in catalogue order. */
export async function construire_charge_sauvegarde(structure: unknown): Promise<Record<string, unknown>> {
  const charge: Record<string, unknown> = { application: IDENTIFIANT_PAQUET, exporte_le: maintenantIso(), structure };
  for (const module of MODULES) charge[module.table] = await db.lireTableModule(module.table);
  return charge;
}

async function sauvegardeChiffree(structure: unknown, phrase: string, nomFichier: string): Promise<FichierSauvegarde> {
  const enveloppe = await chiffrerSauvegarde(await construire_charge_sauvegarde(structure), phrase);
  return { nomFichier, texte: texteEnveloppe(enveloppe) };
}

/** The encrypted backup of the database and of the identity in memory, ready to be saved. */
export function exporter_sauvegarde(structure: unknown, phrase: string): Promise<FichierSauvegarde> {
  return sauvegardeChiffree(structure, phrase, nomFichierSauvegarde(Date.now()));
}

/** Today's data, encrypted with the passphrase of the backup about to replace it. */
export function copie_avant_restauration(structure: unknown, phrase: string, instant = new Date()): Promise<FichierSauvegarde> {
  return sauvegardeChiffree(structure, phrase, nomCopieAvantRestauration(instant));
}

const estObjet = (valeur: unknown): valeur is Record<string, unknown> =>
  typeof valeur === 'object' && valeur !== null && !Array.isArray(valeur);

/**
 * Refuses a payload that would restore records the application cannot address:
 * every record of a module array must be an object with a non-empty text `id`.
 */
export function verifierChargeSauvegarde(charge: unknown): Record<string, unknown> {
  if (!estObjet(charge)) throw new Error('Contenu de sauvegarde inattendu.');
  for (const module of MODULES) {
    const lignes = charge[module.table];
    if (!Array.isArray(lignes)) continue;
    for (const ligne of lignes as unknown[])
      if (!estObjet(ligne) || typeof ligne.id !== 'string' || ligne.id === '')
        throw new Error(`Fiche sans identifiant dans ${module.table}.`);
  }
  return charge;
}

/** Decrypts and checks the file's text, and compares it with today's records; changes nothing. */
export async function preparer_restauration(texte: string, phrase: string): Promise<RestaurationPreparee> {
  const charge = verifierChargeSauvegarde(await dechiffrerSauvegarde(JSON.parse(texte) as unknown, phrase));
  return { charge, plan: planRestauration(charge, await fiches_a_remplacer(charge)) };
}
