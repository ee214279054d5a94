// Runs in the browser against the real IndexedDB: save, read-and-filter and
// journal-verification timings of the database layer.
import { db, maintenantIso } from '../../web/db/base';
import { enregistrer_fiche } from '../../web/db/fiches';
import { HASH_INITIAL, sha256_hex, verifier_journal } from '../../web/db/journal';
import type { EntreeJournal } from '../../web/db/base';

const mediane = (valeurs: number[]) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)]!;
const sansAccents = (texte: string) => texte.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

async function chronometrer(operation: () => Promise<unknown>): Promise<number> {
  const debut = performance.now();
  await operation();
  return performance.now() - debut;
}

async function enregistrements(nombre: number) {
  const durees: number[] = [];
  for (let n = 0; n < nombre; n++) {
    durees.push(
      await chronometrer(() =>
        enregistrer_fiche('loyers_quittances', { code_quittance: `LOY-2026-${n}`, quantite: 1, prix_unitaire: 150000 }, 'banc'),
      ),
    );
  }
  return { medianeMs: mediane(durees), totalMs: durees.reduce((a, b) => a + b, 0) };
}

async function lectureFiltrage(nombre: number) {
  const quartiers = ['Moungali', 'Poto-Poto', 'Bacongo', 'Ouenzé', 'Talangaï'];
  const fiches = Array.from({ length: nombre }, (_, n) => ({
    id: `l${n}`,
    code_bien: `LOG-${n}`,
    designation_bien: `Appartement ${n} ${quartiers[n % 5]}`,
    quartier_adresse: `${quartiers[n % 5]}, rue ${n}`,
    quantite: 2,
    prix_unitaire: 100000 + n,
    statut: n % 3 === 0 ? 'Loué' : 'Vacant — Disponible',
    est_exemple: false,
    est_formation: false,
    cree_le: maintenantIso(),
  }));
  await db.table('mes_logements').bulkPut(fiches);
  const durees: number[] = [];
  for (let essai = 0; essai < 5; essai++) {
    durees.push(
      await chronometrer(async () => {
        const toutes = await db.table('mes_logements').toArray();
        return toutes.filter(
          (f) => f.est_formation !== true && Object.values(f).some((v) => sansAccents(String(v)).includes('ouenze')),
        );
      }),
    );
  }
  return { medianeMs: mediane(durees) };
}

async function verification(nombre: number) {
  const entrees: EntreeJournal[] = [];
  let precedent = HASH_INITIAL;
  for (let n = 1; n <= nombre; n++) {
    const valeurs = { hash_precedent: precedent, horodatage: maintenantIso(), utilisateur: 'banc', action: 'CREATION', cible: `mes_logements:${n}`, details: 'version=1' };
    const hash_courant = await sha256_hex(
      [valeurs.hash_precedent, valeurs.horodatage, valeurs.utilisateur, valeurs.action, valeurs.cible, valeurs.details].join('|'),
    );
    entrees.push({ id: `j${n}`, ...valeurs, hash_courant, ordre: n });
    precedent = hash_courant;
  }
  await db.journal.clear();
  await db.journal.bulkAdd(entrees);
  let resultat;
  const dureeMs = await chronometrer(async () => (resultat = await verifier_journal()));
  return { dureeMs, resultat };
}

async function lancer() {
  await db.delete();
  await db.open();
  const sauvegardes = await enregistrements(1000);
  const lecture = await lectureFiltrage(10000);
  const journal = await verification(10000);
  return { sauvegardes, lecture, journal };
}

(window as unknown as { banc: Promise<unknown> }).banc = lancer();
