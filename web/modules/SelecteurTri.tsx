// The sort of a phone's card list, which has no column headers to click.
import { choixTri, triDuChoix, valeurChoixTri, type Tri } from './vue-liste';
import type { DefinitionModule } from '../domaine/types';

export function SelecteurTri({ module, tri, changer }: { module: DefinitionModule; tri: Tri; changer: (tri: Tri) => void }) {
  return (
    <select data-testid={`tri-${module.id}`} aria-label="Trier par" value={valeurChoixTri(tri)} onChange={(e) => changer(triDuChoix(e.target.value))}>
      {choixTri(module).map((choix) => (
        <option key={choix.valeur} value={choix.valeur}>
          {choix.libelle}
        </option>
      ))}
    </select>
  );
}
