// Record codes: the module's prefix, the year and the next number of that
// module's sequence for the year ("LOY-2026-0001", "LOY-2026-0002", …). Samples
// and training records stand apart: they neither take a number nor hold one.
import { FicheRefusee } from './limites-fiche';
import type { Fiche } from './types';

export const MESSAGE_CODE_PRIS = 'Ce numéro est déjà utilisé par une autre fiche.';

/** A save refused because another record of the module already holds its code. */
export class CodeDejaUtilise extends FicheRefusee {
  constructor() {
    super(MESSAGE_CODE_PRIS);
  }
}

export interface CodeLu {
  prefixe: string;
  annee: number;
  numero: number;
}

const FORME_CODE = /^([A-Z]+)-(\d{4})-(\d{4,9})$/;

/** The parts of a code of the sequence's form, or null for any other value. */
export function lireCode(code: unknown): CodeLu | null {
  if (typeof code !== 'string') return null;
  const parties = FORME_CODE.exec(code.trim());
  if (!parties) return null;
  return { prefixe: parties[1]!, annee: Number(parties[2]), numero: Number(parties[3]) };
}

export const formaterCode = (prefixe: string, annee: number, numero: number): string =>
  `${prefixe}-${annee}-${String(numero).padStart(4, '0')}`;

/** Whether a record belongs to its module's numbering. */
export const estNumerotee = (fiche: Fiche): boolean => fiche.est_exemple !== true && fiche.est_formation !== true;

const suite = (prefixe: string, annee: number) => `${prefixe}-${annee}`;

/** The highest number of each prefix and year ("LOY-2026") among the codes. */
export function plusHautsNumeros(codes: Iterable<unknown>): Map<string, number> {
  const hauts = new Map<string, number>();
  for (const code of codes) {
    const lu = lireCode(code);
    if (!lu) continue;
    const cle = suite(lu.prefixe, lu.annee);
    hauts.set(cle, Math.max(hauts.get(cle) ?? 0, lu.numero));
  }
  return hauts;
}

/** One above the highest number of the prefix and year among the codes; 1 when there is none. */
export const prochainNumero = (codes: Iterable<unknown>, prefixe: string, annee: number): number =>
  (plusHautsNumeros(codes).get(suite(prefixe, annee)) ?? 0) + 1;

/** The codes of the numbered records, under the module's code key. */
export const codesNumerotes = (fiches: readonly Fiche[], cle: string): unknown[] =>
  fiches.filter(estNumerotee).map((fiche) => fiche[cle]);

/**
 * The highest numbers of the records last read, per table, so that a new form
 * can show its code at once: a record's default values are made without any
 * database read. Codes proposed in one go (the lines of one CSV file) follow
 * each other; a code proposed and never saved is proposed again next time.
 */
export class CarnetCodes {
  private readonly parTable = new Map<string, Map<string, number>>();
  private readonly proposes = new Map<string, number>();

  /** What a whole read of the table shows: it replaces what was known (deleted records no longer count). */
  noterTable(table: string, fiches: readonly Fiche[], cle: string): void {
    this.parTable.set(table, plusHautsNumeros(codesNumerotes(fiches, cle)));
  }

  /** A code just stored in the table. */
  noterCode(table: string, code: unknown): void {
    const hauts = this.parTable.get(table) ?? new Map<string, number>();
    for (const [cle, numero] of plusHautsNumeros([code])) hauts.set(cle, Math.max(hauts.get(cle) ?? 0, numero));
    this.parTable.set(table, hauts);
  }

  proposer(prefixe: string, annee: number): number {
    const cle = suite(prefixe, annee);
    let haut = this.proposes.get(cle) ?? 0;
    for (const hauts of this.parTable.values()) haut = Math.max(haut, hauts.get(cle) ?? 0);
    // Forgotten once the current task is over: the next form starts from the stored numbers again.
    if (this.proposes.size === 0) queueMicrotask(() => this.proposes.clear());
    this.proposes.set(cle, haut + 1);
    return haut + 1;
  }
}

export const carnetCodes = new CarnetCodes();

/** The code a new record of the module with this prefix is proposed. */
export function genererCode(prefixe: string, maintenant: Date = new Date()): string {
  const annee = maintenant.getFullYear();
  return formaterCode(prefixe, annee, carnetCodes.proposer(prefixe, annee));
}
