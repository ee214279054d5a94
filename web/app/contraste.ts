// Contrast ratio between two colours as WCAG 2 defines it, from the colour texts
// that style sheets and `getComputedStyle` give.

export interface Couleur {
  r: number;
  g: number;
  b: number;
  /** Opacity from 0 to 1. */
  a: number;
}

/** "#1d3f91", "#fff", "rgb(29, 63, 145)", "rgba(0, 0, 0, 0.5)" or "rgb(0 0 0 / 50%)"; null for anything else. */
export function lireCouleur(texte: string): Couleur | null {
  const t = texte.trim().toLowerCase();
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/.exec(t);
  if (hex) {
    const chiffres = hex[1]!.length === 3 ? [...hex[1]!].map((c) => c + c) : hex[1]!.match(/../g)!;
    const [r, g, b] = chiffres.map((paire) => parseInt(paire, 16)) as [number, number, number];
    return { r, g, b, a: 1 };
  }
  const fonction = /^rgba?\(([^)]*)\)$/.exec(t);
  if (!fonction) return null;
  const parties = fonction[1]!.split(/[\s,/]+/).filter(Boolean);
  if (parties.length !== 3 && parties.length !== 4) return null;
  const [r, g, b] = parties.slice(0, 3).map(Number) as [number, number, number];
  const opacite = parties[3] ?? '1';
  const a = opacite.endsWith('%') ? Number(opacite.slice(0, -1)) / 100 : Number(opacite);
  if (![r, g, b, a].every(Number.isFinite)) return null;
  return { r, g, b, a };
}

function luminance({ r, g, b }: Couleur): number {
  const lineaire = (canal: number) => {
    const c = canal / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lineaire(r) + 0.7152 * lineaire(g) + 0.0722 * lineaire(b);
}

/** `dessus` laid over the opaque `dessous`. */
export function composer(dessus: Couleur, dessous: Couleur): Couleur {
  const melange = (haut: number, bas: number) => haut * dessus.a + bas * (1 - dessus.a);
  return { r: melange(dessus.r, dessous.r), g: melange(dessus.g, dessous.g), b: melange(dessus.b, dessous.b), a: 1 };
}

/** From 1 (same luminance) to 21 (black on white); a translucent first colour is laid over the second. */
export function rapportContraste(premier: Couleur, second: Couleur): number {
  const [l1, l2] = [luminance(composer(premier, second)), luminance(second)];
  return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
}
