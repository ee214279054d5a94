import { libellePays, PAYS_DEVISES } from '../domaine/pays';

/** The options of a country selector, in the table's order. */
export function OptionsPays() {
  return PAYS_DEVISES.map((pays) => (
    <option key={pays.code} value={pays.code}>
      {libellePays(pays)}
    </option>
  ));
}
