// The characters a TrueType font can draw, read from its character map (`cmap`):
// the PDF replaces the others with a visible mark instead of leaving a gap.

const lecteur = (octets: Uint8Array) => {
  const vue = new DataView(octets.buffer, octets.byteOffset, octets.byteLength);
  return { u16: (position: number) => vue.getUint16(position), u32: (position: number) => vue.getUint32(position) };
};

type Lecteur = ReturnType<typeof lecteur>;

function debutTable(l: Lecteur, etiquette: string): number {
  const nombre = l.u16(4);
  for (let i = 0; i < nombre; i += 1) {
    const entree = 12 + 16 * i;
    const nom = String.fromCharCode(l.u16(entree) >> 8, l.u16(entree) & 0xff, l.u16(entree + 2) >> 8, l.u16(entree + 2) & 0xff);
    if (nom === etiquette) return l.u32(entree + 8);
  }
  throw new Error(`Police sans table ${etiquette}.`);
}

// Unicode subtables by preference: the full repertoire (format 12), then the basic plane (format 4).
const PREFERENCES: readonly (readonly [number, number, number])[] = [
  [3, 10, 12],
  [0, 4, 12],
  [0, 6, 12],
  [3, 1, 4],
  [0, 3, 4],
];

function sousTable(l: Lecteur, cmap: number): { position: number; format: number } {
  const nombre = l.u16(cmap + 2);
  const trouvees = Array.from({ length: nombre }, (_, i) => {
    const entree = cmap + 4 + 8 * i;
    const position = cmap + l.u32(entree + 4);
    return { plateforme: l.u16(entree), codage: l.u16(entree + 2), position, format: l.u16(position) };
  });
  for (const [plateforme, codage, format] of PREFERENCES) {
    const sous = trouvees.find((t) => t.plateforme === plateforme && t.codage === codage && t.format === format);
    if (sous) return sous;
  }
  throw new Error('Police sans table de caractères Unicode lisible.');
}

function format4(l: Lecteur, position: number, codes: Set<number>): void {
  const segments = l.u16(position + 6) / 2;
  const fins = position + 14;
  const debuts = fins + 2 * segments + 2;
  const deltas = debuts + 2 * segments;
  const decalages = deltas + 2 * segments;
  for (let s = 0; s < segments; s += 1) {
    const [debut, fin, delta, decalage] = [l.u16(debuts + 2 * s), l.u16(fins + 2 * s), l.u16(deltas + 2 * s), l.u16(decalages + 2 * s)];
    for (let code = debut; code <= fin && code !== 0xffff; code += 1) {
      const brut = decalage === 0 ? code : l.u16(decalages + 2 * s + decalage + 2 * (code - debut));
      const glyphe = decalage !== 0 && brut === 0 ? 0 : (brut + delta) & 0xffff;
      if (glyphe !== 0) codes.add(code);
    }
  }
}

function format12(l: Lecteur, position: number, codes: Set<number>): void {
  const groupes = l.u32(position + 12);
  for (let g = 0; g < groupes; g += 1) {
    const groupe = position + 16 + 12 * g;
    const [debut, fin, premierGlyphe] = [l.u32(groupe), l.u32(groupe + 4), l.u32(groupe + 8)];
    for (let code = debut; code <= fin; code += 1) if (premierGlyphe + code - debut !== 0) codes.add(code);
  }
}

/** The code points a TrueType font maps to a glyph; throws when it has no readable Unicode map. */
export function codesCouverts(police: Uint8Array): Set<number> {
  const l = lecteur(police);
  const { position, format } = sousTable(l, debutTable(l, 'cmap'));
  const codes = new Set<number>();
  if (format === 12) format12(l, position, codes);
  else format4(l, position, codes);
  return codes;
}
