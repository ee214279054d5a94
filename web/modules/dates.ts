// Dates as the user reads and types them: "JJ/MM/AAAA".

const deuxChiffres = (n: number) => String(n).padStart(2, '0');

/** Today's local date as "JJ/MM/AAAA". */
export function dateDuJour(maintenant: Date = new Date()): string {
  return `${deuxChiffres(maintenant.getDate())}/${deuxChiffres(maintenant.getMonth() + 1)}/${maintenant.getFullYear()}`;
}
