// The main shell is loaded apart from the first screens (set-up, lock, join) so
// that the window shows those as soon as the page has started; it is fetched as
// soon as one of them is on screen, so that unlocking seldom waits for it.
import { lazy, Suspense, type ComponentProps } from 'react';
import { NOM_APPLICATION } from '../domaine/produit';

const charger = () => import('./CoquillePrincipale');
const Coquille = lazy(() => charger().then((module) => ({ default: module.CoquillePrincipale })));

/** Fetches the shell once the first screen is painted, so that it never delays that paint. */
export function prechargerCoquille(): void {
  requestAnimationFrame(() => setTimeout(() => void charger(), 0));
}

export function CoquilleDifferee(props: ComponentProps<typeof Coquille>) {
  return (
    <Suspense fallback={<p className="korval-chargement">Chargement de {NOM_APPLICATION}...</p>}>
      <Coquille {...props} />
    </Suspense>
  );
}
