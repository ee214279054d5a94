// "Exporter sauvegarde AES-256-GCM" and "Restaurer sauvegarde": the buttons, the
// file chooser and the dialog of the encrypted backup.
import { useRef } from 'react';
import { DialogueSauvegarde } from './DialogueSauvegarde';
import { useDialogueSauvegarde, type ActionsSauvegarde } from './useDialogueSauvegarde';

export function BoutonsSauvegarde(actions: ActionsSauvegarde) {
  const sauvegarde = useDialogueSauvegarde(actions);
  const choixFichier = useRef<HTMLInputElement>(null);

  const fichierChoisi = async (fichier: File) => {
    let texte = '';
    try {
      texte = await fichier.text();
    } catch {
      // An unreadable file fails at decryption with the one restore message.
    }
    sauvegarde.ouvrirRestauration(texte);
  };

  return (
    <>
      <button type="button" className="korval-btn" data-testid="btn-exporter-sauvegarde" onClick={sauvegarde.ouvrirExport}>
        Exporter sauvegarde AES-256-GCM
      </button>
      <button type="button" className="korval-btn" onClick={() => choixFichier.current?.click()}>
        Restaurer sauvegarde
      </button>
      <input
        ref={choixFichier}
        type="file"
        accept="application/json,.json"
        hidden
        onChange={(e) => {
          const fichier = e.target.files?.[0];
          e.target.value = '';
          if (fichier) void fichierChoisi(fichier);
        }}
      />
      {sauvegarde.dialogue && (
        <DialogueSauvegarde
          etat={sauvegarde.dialogue}
          occupe={sauvegarde.occupe}
          saisir={sauvegarde.saisir}
          annuler={sauvegarde.annuler}
          confirmer={sauvegarde.confirmer}
        />
      )}
    </>
  );
}
