// The final codeword sequence of a symbol: the data split into the version's
// blocks, each block's error-correction codewords, both interleaved.
import { motsCorrection } from './reed-solomon';
import type { VersionQr } from './versions';

/** First codeword of each block, then the second of each, and so on (blocks of equal length). */
function entrelacer(blocs: readonly (readonly number[])[]): number[] {
  const longueur = blocs[0]?.length ?? 0;
  const sequence: number[] = [];
  for (let i = 0; i < longueur; i++) for (const bloc of blocs) sequence.push(bloc[i]!);
  return sequence;
}

/** Data codewords interleaved across blocks, followed by the EC codewords interleaved the same way. */
export function sequenceMots(donnees: readonly number[], version: VersionQr): number[] {
  const longueurBloc = donnees.length / version.blocs;
  const blocs = Array.from({ length: version.blocs }, (_, i) =>
    donnees.slice(i * longueurBloc, (i + 1) * longueurBloc),
  );
  const corrections = blocs.map((bloc) => motsCorrection(bloc, version.motsCorrectionParBloc));
  return [...entrelacer(blocs), ...entrelacer(corrections)];
}
