/**
 * A record code: prefix, current year, and the last four digits of the current
 * time in milliseconds ("LOC-2026-4821"). Two codes made in the same millisecond
 * (or a multiple of 10 000 ms apart) are equal; nothing checks uniqueness.
 */
export function genererCode(prefixe: string, maintenant: Date = new Date()): string {
  const quatreChiffres = String(maintenant.getTime() % 10000).padStart(4, '0');
  return `${prefixe}-${maintenant.getFullYear()}-${quatreChiffres}`;
}
