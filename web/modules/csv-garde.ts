// The spreadsheet formula guard of CSV cells. A text that a spreadsheet would run
// as a formula (= + - @ or their full-width forms, tab or CR first) is written
// behind one more apostrophe; the import takes exactly that apostrophe off, so
// every text comes back as it was, apostrophes of its own included.

const A_PROTEGER = /^'*[=+\-@\t\r\uFF1D\uFF0B\uFF0D\uFF20]/;
const PROTEGEE = /^'+[=+\-@\t\r\uFF1D\uFF0B\uFF0D\uFF20]/;

export const protegerFormule = (texte: string) => (A_PROTEGER.test(texte) ? "'" + texte : texte);

export const retirerProtection = (cellule: string) => (PROTEGEE.test(cellule) ? cellule.slice(1) : cellule);
