// Reads a pasted Mobile Money confirmation SMS: the amount received, its date,
// the transaction reference and who sent it. Each operator wording is one entry
// of FORMES; a message that is not a received payment is refused with the reason.
import { validerDateFr } from './dates';
import { NOMBRE_MAX } from './montants';

export interface LectureSms {
  readonly montant: number;
  /** "JJ/MM/AAAA", or null when the message gives none. */
  readonly date: string | null;
  /** The operator's transaction id, '' when the message gives none. */
  readonly reference: string;
  /** The sender's number as written, '' when absent. */
  readonly numero: string;
  /** The sender's name, '' when absent. */
  readonly nom: string;
}

export type ResultatSms = { readonly ok: true; readonly lecture: LectureSms } | { readonly ok: false; readonly raison: string };

const AUCUN = ' : aucun encaissement n’est créé.';

// The pieces of the shapes, matched on the text without accents and with single spaces.
const MONTANT = String.raw`(?<montant>\d[\d .,]*?) ?(?:F ?CFA|XAF|XOF|F)\b`;
// A name's words, stopping before the word that starts what follows it ("le <date>").
const NOM = String.raw`(?<nom>[a-z][a-z'-]*(?: (?!(?:le|du|au|via|pour)\b)[a-z][a-z'-]*)*)`;
const TEL = String.raw`(?<numero>\+?\d(?:[\d ]*\d)?)`;

/** The received-payment wordings: each names the amount, and the sender's number or name when it gives them. */
const FORMES: readonly RegExp[] = [
  // "Vous avez recu un transfert de 3300 FCFA du 79000000. ID: …"
  new RegExp(String.raw`vous avez recu un transfert de ${MONTANT} (?:du|de) (?:numero )?${TEL}`, 'i'),
  // "Vous avez recu 5000 FCFA de AWA KONE (237670000000) le 2026-10-21 …", the number and date optional.
  new RegExp(String.raw`vous avez recu ${MONTANT} de ${NOM}(?: \(${TEL}\))?`, 'i'),
  // "Transfert de 690000000 Paul Mbarga vers 655000000 Jean Ekane reussi. … Montant Transaction: 3040FCFA"
  new RegExp(String.raw`transfert de ${TEL} ${NOM} vers .*? reussi\b.*?montant (?:de la )?transaction ?: ?${MONTANT}`, 'i'),
];

/** Messages about money that did not come in, refused before any shape is tried. */
const NON_RECUS: readonly { readonly motif: RegExp; readonly raison: string }[] = [
  {
    motif: /\b(?:echec|echoue|a echoue|impossible|insuffisant|refuse|annule|expire)\b/i,
    raison: `Ce SMS signale une opération qui n’a pas abouti${AUCUN}`,
  },
  {
    motif: /\bvous avez (?:envoye|transfere|paye|retire)\b|\bpaiement (?:de .*? )?effectue\b|\bretrait\b|^(?:votre )?transfert de \d[\d .,]* ?(?:F ?CFA|F)\b.*\bvers\b/i,
    raison: `Ce SMS annonce un paiement envoyé, pas un paiement reçu${AUCUN}`,
  },
];

const PUBLICITE = /\b(?:promo\w*|bonus|gagne[rz]?|profite[rz]?|offre|forfait|tirage)\b/i;
const REFERENCE = /\b(?:transaction id|id (?:de )?transaction|trans(?:action)? ?id|txn ?id|ref(?:erence)? (?:de )?transaction|id)\s?:\s?(?<reference>[a-z0-9](?:[\w.-]*[a-z0-9])?)/i;
const DATE = /\b(?<annee>\d{4})-(?<mois>\d{2})-(?<jour>\d{2})\b|\b(?<j>\d{2})\/(?<m>\d{2})\/(?<a>\d{4})\b/;

/** "AWA KONE (237670000000)", the name or the number alone when only one is given. */
export function texteExpediteur({ nom, numero }: LectureSms): string {
  return nom && numero ? `${nom} (${numero})` : nom || numero;
}

/** An amount as operators write it: "5000", "5 000", "5.000", "2 000,00"; null when it is not one. */
export function lireMontant(texte: string): number | null {
  const brut = texte.replace(/\s/g, '');
  const decimales = /^(.+?)[.,](\d{1,2})$/.exec(brut);
  const entier = decimales ? decimales[1]! : brut;
  if (!/^\d+$|^\d{1,3}(?:\.\d{3})+$|^\d{1,3}(?:,\d{3})+$/.test(entier)) return null;
  const valeur = Number(entier.replace(/[.,]/g, '')) + (decimales ? Number(`0.${decimales[2]!}`) : 0);
  return valeur > 0 && valeur <= NOMBRE_MAX ? valeur : null;
}

function lireDate(texte: string): string | null {
  const g = DATE.exec(texte)?.groups;
  if (!g) return null;
  const date = g.annee ? `${g.jour!}/${g.mois!}/${g.annee}` : `${g.j!}/${g.m!}/${g.a!}`;
  return validerDateFr(date).valide ? date : null;
}

/** The text of a pasted SMS read as a received payment, or why it gives none. */
export function lireSmsPaiement(sms: string): ResultatSms {
  const texte = sms.normalize('NFD').replace(/\p{M}/gu, '').replace(/\s+/g, ' ').trim();
  if (texte === '') return { ok: false, raison: 'Collez le SMS de confirmation du paiement.' };
  const refus = NON_RECUS.find(({ motif }) => motif.test(texte));
  if (refus) return { ok: false, raison: refus.raison };
  const lu = FORMES.map((forme) => forme.exec(texte)?.groups).find((groupes) => groupes !== undefined);
  if (!lu) {
    const raison = PUBLICITE.test(texte)
      ? `Ce SMS est un message publicitaire, pas un paiement reçu${AUCUN}`
      : `Ce SMS n’est pas reconnu comme un paiement Mobile Money reçu${AUCUN}`;
    return { ok: false, raison };
  }
  const montant = lireMontant(lu.montant ?? '');
  if (montant === null) return { ok: false, raison: `Le montant de ce SMS n’est pas lisible${AUCUN}` };
  return {
    ok: true,
    lecture: {
      montant,
      date: lireDate(texte),
      reference: REFERENCE.exec(texte)?.groups?.reference ?? '',
      numero: lu.numero ?? '',
      nom: lu.nom ?? '',
    },
  };
}
