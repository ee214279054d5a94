// Collaborator invitations: six-digit codes valid 15 minutes, the stored list
// (newest first, 30 at most), the owner's check of a typed code and the text
// handed to the collaborator.
import { NOM_APPLICATION } from '../domaine/produit';

export const DUREE_INVITATION = 900000;
export const MAX_INVITATIONS = 30;
const TENTATIVES_CODE = 1000;

export interface Invitation {
  code: string;
  collaborateur_id: string;
  identifiant: string;
  nom_complet: string;
  telephone_whatsapp: string;
  lien_local: string;
  cree_le: string;
  expire_le: string;
  expire_le_ms: number;
  statut: string;
}

/** One 32-bit unsigned number from the platform's cryptographic source. */
export type SourceAleatoire = () => number;

export const aleatoireCrypto: SourceAleatoire = () => crypto.getRandomValues(new Uint32Array(1))[0]!;

/**
 * A six-digit code not among `existants`. A code still listed is drawn again:
 * two invitations sharing a code would let one verification consume both.
 */
export function tirerCode(existants: ReadonlySet<string>, aleatoire: SourceAleatoire = aleatoireCrypto): string {
  for (let essai = 0; essai < TENTATIVES_CODE; essai++) {
    const code = String(aleatoire() % 1000000).padStart(6, '0');
    if (!existants.has(code)) return code;
  }
  throw new Error("Impossible de tirer un code d'invitation libre.");
}

/** The join link: the base address without trailing slashes, then the code. */
export function lienInvitation(base: string, code: string): string {
  return `${base.replace(/\/+$/, '')}/rejoindre-equipe?invite=${code}`;
}

export interface EtatPartage {
  actif: boolean;
  url_base: string;
}

/** The server's address while sharing, else the page's own origin. */
export function adresseBase(partage: EtatPartage, origine: string): string {
  return partage.actif && partage.url_base !== '' ? partage.url_base : origine;
}

export interface Invite {
  id: string;
  identifiant: string;
  nom_complet: string;
}

export function nouvelleInvitation(
  compte: Invite,
  telephone: string,
  base: string,
  code: string,
  maintenantMs: number,
): Invitation {
  const expire = maintenantMs + DUREE_INVITATION;
  return {
    code,
    collaborateur_id: compte.id,
    identifiant: compte.identifiant,
    nom_complet: compte.nom_complet,
    telephone_whatsapp: telephone,
    lien_local: lienInvitation(base, code),
    cree_le: new Date(maintenantMs).toISOString(),
    expire_le: new Date(expire).toISOString(),
    expire_le_ms: expire,
    statut: 'active',
  };
}

/** Puts the invitation first and drops the oldest beyond 30. */
export function ajouterInvitation(liste: readonly Invitation[], invitation: Invitation): Invitation[] {
  return [invitation, ...liste].slice(0, MAX_INVITATIONS);
}

/** The entries of a stored value that look like invitations; anything else reads as empty. */
export function invitationsValides(valeur: unknown): Invitation[] {
  if (!Array.isArray(valeur)) return [];
  return valeur.filter(
    (entree): entree is Invitation =>
      typeof entree === 'object' && entree !== null && typeof (entree as Invitation).code === 'string',
  );
}

export const MESSAGE_UTILISEE = 'Cette invitation a déjà été utilisée.';
export const MESSAGE_EXPIREE = 'Cette invitation de 15 minutes a expiré. Demandez-en une nouvelle au propriétaire.';

// The owner's device writes "consommee"; the Wi-Fi host writes "consomme" and "expiree".
const STATUTS_UTILISES = new Set(['consommee', 'consomme']);
const STATUTS_FINAUX = new Set([...STATUTS_UTILISES, 'expiree', 'annulee']);

export const statutFinal = (statut: unknown) => typeof statut === 'string' && STATUTS_FINAUX.has(statut);

function instantExpiration(invitation: Invitation): number {
  return typeof invitation.expire_le_ms === 'number' ? invitation.expire_le_ms : Date.parse(invitation.expire_le);
}

/** Why the invitation does not accept the typed code, in order; null when it does. */
export function controlerInvitation(invitation: Invitation, saisi: string, maintenantMs: number): string | null {
  if (STATUTS_UTILISES.has(invitation.statut)) return MESSAGE_UTILISEE;
  if (invitation.statut === 'expiree' || !(maintenantMs <= instantExpiration(invitation))) return MESSAGE_EXPIREE;
  if (invitation.code !== saisi.trim()) return "Code d'invitation incorrect.";
  return null;
}

export type VerificationCode = { erreur: string } | { invitation: Invitation; liste: Invitation[] };

/** Checks a typed code against the list; on success every entry with it is marked used. */
export function verifierCode(liste: readonly Invitation[], saisi: string, maintenantMs: number): VerificationCode {
  const code = saisi.trim();
  if (!/^\d{6}$/.test(code)) return { erreur: "Saisissez le code d'invitation à 6 chiffres." };
  const invitation = liste.find((entree) => entree.code === code);
  if (!invitation) return { erreur: "Aucun code d'invitation correspondant trouvé sur cet appareil maître." };
  const erreur = controlerInvitation(invitation, code, maintenantMs);
  if (erreur) return { erreur };
  return {
    invitation,
    liste: liste.map((entree) => (entree.code === code ? { ...entree, statut: 'consommee' } : entree)),
  };
}

const deuxChiffres = (n: number) => String(n).padStart(2, '0');

/** Local hours and minutes, "HH:MM". */
export function heureLocale(instantMs: number): string {
  const date = new Date(instantMs);
  return `${deuxChiffres(date.getHours())}:${deuxChiffres(date.getMinutes())}`;
}

/** The invitation message, asterisks marking WhatsApp's bold text. */
export function texteInvitation(invitation: Invitation, nomWifi: string, nomProprietaire: string): string {
  return [
    "*KORVAL | Invitation à rejoindre l'équipe*",
    '',
    `Bonjour *${invitation.nom_complet}*,`,
    '',
    `Votre accès collaborateur à *${NOM_APPLICATION}* est prêt.`,
    '',
    "*1. Rejoignez le Wi-Fi de l'équipe*",
    `Connectez votre appareil à ${nomWifi.trim() || "le réseau Wi-Fi de l'équipe"}. L'appareil maître doit être allumé et le partage local actif.`,
    '',
    '*2. Ouvrez votre invitation*',
    invitation.lien_local,
    `Code d'invitation : *${invitation.code}*`,
    `Valable jusqu'à *${heureLocale(instantExpiration(invitation))}*, soit 15 minutes après sa génération.`,
    '',
    '*3. Connectez-vous à votre compte*',
    `Sur « Rejoindre l'équipe », saisissez le code d'invitation. Sur « Connexion collaborateur », utilisez votre identifiant *${invitation.identifiant}*, votre mot de passe et votre PIN personnel à six chiffres.`,
    '',
    `Si votre invitation a expiré, demandez-en une nouvelle à ${nomProprietaire}.`,
  ].join('\n');
}
