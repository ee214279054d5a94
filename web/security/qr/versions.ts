// The QR versions this encoder draws: 1 to 8, all at error-correction level L,
// with the figures of ISO/IEC 18004 for that level.

export interface VersionQr {
  readonly numero: number;
  /** Data codewords of the whole symbol. */
  readonly motsDonnees: number;
  readonly motsCorrectionParBloc: number;
  /** Blocks of equal length the data codewords split into. */
  readonly blocs: number;
  /** Row and column coordinates of the alignment-pattern centres. */
  readonly centresAlignement: readonly number[];
  /** The 18-bit version information (versions 7 and up only). */
  readonly informationVersion?: number;
}

export const VERSIONS: readonly VersionQr[] = [
  { numero: 1, motsDonnees: 19, motsCorrectionParBloc: 7, blocs: 1, centresAlignement: [] },
  { numero: 2, motsDonnees: 34, motsCorrectionParBloc: 10, blocs: 1, centresAlignement: [6, 18] },
  { numero: 3, motsDonnees: 55, motsCorrectionParBloc: 15, blocs: 1, centresAlignement: [6, 22] },
  { numero: 4, motsDonnees: 80, motsCorrectionParBloc: 20, blocs: 1, centresAlignement: [6, 26] },
  { numero: 5, motsDonnees: 108, motsCorrectionParBloc: 26, blocs: 1, centresAlignement: [6, 30] },
  { numero: 6, motsDonnees: 136, motsCorrectionParBloc: 18, blocs: 2, centresAlignement: [6, 34] },
  {
    numero: 7,
    motsDonnees: 156,
    motsCorrectionParBloc: 20,
    blocs: 2,
    centresAlignement: [6, 22, 38],
    informationVersion: 31892,
  },
  {
    numero: 8,
    motsDonnees: 194,
    motsCorrectionParBloc: 24,
    blocs: 2,
    centresAlignement: [6, 24, 42],
    informationVersion: 34236,
  },
];

const PLUS_GRANDE = VERSIONS[VERSIONS.length - 1]!;

/** Side of the symbol in modules. */
export const coteVersion = (version: VersionQr): number => 21 + 4 * (version.numero - 1);

/** Bytes of text a version holds in byte mode: the mode and the 8-bit count take the other two codewords. */
export const capaciteOctets = (version: VersionQr): number => version.motsDonnees - 2;

/** The smallest version that holds this many bytes; the largest when none does (the text is then cut). */
export function choisirVersion(nombreOctets: number): VersionQr {
  return VERSIONS.find((version) => capaciteOctets(version) >= nombreOctets) ?? PLUS_GRANDE;
}
