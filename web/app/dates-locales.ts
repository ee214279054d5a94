// Instants (ISO 8601 UTC text) shown in the user's own time zone.

interface Parties {
  jour: string;
  mois: string;
  annee: string;
  heure: string;
  minute: string;
  seconde: string;
}

/** The calendar and clock parts of an instant in `fuseau` (the machine's zone when absent); null when not an instant. */
function partiesLocales(iso: string, fuseau?: string): Parties | null {
  const instant = new Date(iso);
  if (Number.isNaN(instant.getTime())) return null;
  const format = new Intl.DateTimeFormat('fr-FR', {
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
    hour: '2-digit',
    minute: '2-digit',
    second: '2-digit',
    hourCycle: 'h23',
    ...(fuseau ? { timeZone: fuseau } : {}),
  });
  const parties = Object.fromEntries(format.formatToParts(instant).map((p) => [p.type, p.value]));
  return {
    jour: parties.day ?? '',
    mois: parties.month ?? '',
    annee: parties.year ?? '',
    heure: parties.hour ?? '',
    minute: parties.minute ?? '',
    seconde: parties.second ?? '',
  };
}

/** "2026-12-11T23:30:00.000Z" in Brazzaville → "12/12/2026"; null when the text is not an instant. */
export function dateLocale(iso: string, fuseau?: string): string | null {
  const p = partiesLocales(iso, fuseau);
  return p && `${p.jour}/${p.mois}/${p.annee}`;
}

/** "2026-05-10T23:03:27.512Z" in Brazzaville → "2026-05-11 00:03:27" (sortable); anything else is shown as it is. */
export function horodatageLocal(iso: string, fuseau?: string): string {
  const p = partiesLocales(iso, fuseau);
  return p ? `${p.annee}-${p.mois}-${p.jour} ${p.heure}:${p.minute}:${p.seconde}` : iso;
}
