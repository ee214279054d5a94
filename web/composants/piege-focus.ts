// Where Tab goes inside a dialog: round the dialog's controls, never out of it.

/** The index of the control that takes the focus after Tab (or Shift+Tab) from `actuel` (-1: none of them). */
export function indexFocusSuivant(actuel: number, total: number, arriere: boolean): number {
  if (total === 0) return -1;
  if (actuel < 0) return arriere ? total - 1 : 0;
  return (actuel + (arriere ? total - 1 : 1)) % total;
}
