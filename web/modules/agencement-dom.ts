import type { CSSProperties, HTMLAttributes } from 'react';
import { attributsAgencement } from './agencement';

/** The layout attributes as element props (the ratio is a custom style property). */
export function proprietesAgencement(...args: Parameters<typeof attributsAgencement>): HTMLAttributes<HTMLElement> {
  const { style, ...donnees } = attributsAgencement(...args);
  return { ...donnees, style: style as CSSProperties };
}
