// A box whose content may overflow it (a wide table, a zoomed page): while it
// does, the box is a named region in the Tab order, so that the keyboard can
// scroll it too. A box that fits adds no Tab stop.
import { useCallback, useRef, useState } from 'react';

interface ProprietesCadre {
  ref: (element: HTMLElement | null) => void;
  tabIndex?: number;
  role?: 'region';
  'aria-label'?: string;
}

export function useCadreDefilant(libelle: string): ProprietesCadre {
  const [deborde, setDeborde] = useState(false);
  const observateur = useRef<ResizeObserver | null>(null);
  const ref = useCallback((element: HTMLElement | null) => {
    observateur.current?.disconnect();
    observateur.current = null;
    if (!element || typeof ResizeObserver === 'undefined') return;
    const mesurer = () => setDeborde(element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight);
    observateur.current = new ResizeObserver(mesurer);
    observateur.current.observe(element);
    for (const enfant of Array.from(element.children)) observateur.current.observe(enfant);
    mesurer();
  }, []);
  return deborde ? { ref, tabIndex: 0, role: 'region', 'aria-label': libelle } : { ref };
}
