// A modal dialog that keeps the keyboard inside: the safe button has the focus
// when it opens, Tab goes round its controls, Escape cancels, and the focus
// goes back to the control that opened it.
import { useEffect, useRef, type ReactNode } from 'react';
import { indexFocusSuivant } from './piege-focus';

const FOCALISABLES = 'button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [href], [tabindex]:not([tabindex="-1"])';

interface Props {
  libelle: string;
  testid?: string;
  /** Classes added to the dialog's own. */
  classe?: string;
  /** Escape runs it, as the dialog's safe button does. */
  annuler: () => void;
  children: ReactNode;
}

export function CadreDialogue({ libelle, testid, classe, annuler, children }: Props) {
  const cadre = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const ouvreur = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const sur = cadre.current?.querySelector<HTMLElement>('[data-korval-bouton-sur]') ?? cadre.current?.querySelector<HTMLElement>(FOCALISABLES);
    sur?.focus();
    return () => {
      if (ouvreur?.isConnected) ouvreur.focus();
    };
  }, []);

  return (
    <div className="korval-modal-fond">
      <div
        ref={cadre}
        className={classe ? `korval-modal ${classe}` : 'korval-modal'}
        role="dialog"
        aria-modal="true"
        aria-label={libelle}
        data-testid={testid}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            e.preventDefault();
            e.stopPropagation();
            annuler();
          } else if (e.key === 'Tab' && cadre.current) {
            const controles = Array.from(cadre.current.querySelectorAll<HTMLElement>(FOCALISABLES));
            const suivant = indexFocusSuivant(controles.indexOf(document.activeElement as HTMLElement), controles.length, e.shiftKey);
            e.preventDefault();
            controles[suivant]?.focus();
          }
        }}
      >
        {children}
      </div>
    </div>
  );
}
