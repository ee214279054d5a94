// The square grid of modules of one symbol, knowing which modules belong to
// function patterns (finders, timing, alignment, format and version areas) and
// which are left for data.

export class MatriceQr {
  readonly cote: number;
  private readonly sombres: Uint8Array;
  private readonly fonctions: Uint8Array;

  constructor(cote: number) {
    this.cote = cote;
    this.sombres = new Uint8Array(cote * cote);
    this.fonctions = new Uint8Array(cote * cote);
  }

  /** Whether the position lies inside the grid. */
  contient(ligne: number, colonne: number): boolean {
    return ligne >= 0 && ligne < this.cote && colonne >= 0 && colonne < this.cote;
  }

  estSombre(ligne: number, colonne: number): boolean {
    return this.sombres[ligne * this.cote + colonne] === 1;
  }

  estFonction(ligne: number, colonne: number): boolean {
    return this.fonctions[ligne * this.cote + colonne] === 1;
  }

  /** Sets a module of a function pattern, which data placement then leaves alone. */
  poserFonction(ligne: number, colonne: number, sombre: boolean): void {
    this.fonctions[ligne * this.cote + colonne] = 1;
    this.sombres[ligne * this.cote + colonne] = sombre ? 1 : 0;
  }

  /** Sets a data module. */
  poserDonnee(ligne: number, colonne: number, sombre: boolean): void {
    this.sombres[ligne * this.cote + colonne] = sombre ? 1 : 0;
  }
}
