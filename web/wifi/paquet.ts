// Synchronisation packages: JSON files that carry the module tables and the
// tombstones to a device that cannot use the Wi-Fi server.
import type { Fiche } from '../domaine/types';
import { sansFormation } from '../domaine/mode-formation';

export interface Paquet {
  version_format: 1;
  genere_le: string;
  tables: Record<string, Fiche[]>;
  tombstones: unknown[];
}

export function construirePaquet(tables: Readonly<Record<string, readonly Fiche[]>>, tombstones: readonly unknown[], maintenant: Date): string {
  const paquet: Paquet = {
    version_format: 1,
    genere_le: maintenant.toISOString(),
    tables: Object.fromEntries(Object.entries(tables).map(([table, fiches]) => [table, sansFormation(fiches)])),
    tombstones: [...tombstones],
  };
  return JSON.stringify(paquet, null, 2);
}

export const nomPaquet = (maintenant: Date) => `sync-dmx-${maintenant.getTime()}.json`;

/** A package file as read: its tables and tombstones are not checked yet. */
export interface PaquetLu {
  tables: Record<string, unknown>;
  tombstones: unknown;
}

/** The package as an object with a `tables` object; null when it is not one. */
export function lirePaquet(texte: string): PaquetLu | null {
  try {
    const valeur: unknown = JSON.parse(texte);
    if (typeof valeur !== 'object' || valeur === null || Array.isArray(valeur)) return null;
    const { tables, tombstones } = valeur as { tables?: unknown; tombstones?: unknown };
    if (typeof tables !== 'object' || tables === null || Array.isArray(tables)) return null;
    return { tables: tables as Record<string, unknown>, tombstones };
  } catch {
    return null;
  }
}
