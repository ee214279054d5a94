// The height of the block that stays in view at the top (banners and header), as
// the style variable --korval-haut of the block's parent: the side bar sits under
// it and takes the rest of the screen's height.
import { useLayoutEffect, useRef } from 'react';

export function useHauteurHaut<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const appliquer = () => element.parentElement?.style.setProperty('--korval-haut', `${element.offsetHeight}px`);
    appliquer();
    // Absent from some test environments: the height measured once then stands.
    if (typeof ResizeObserver === 'undefined') return;
    const observateur = new ResizeObserver(appliquer);
    observateur.observe(element);
    return () => observateur.disconnect();
  }, []);
  return ref;
}
