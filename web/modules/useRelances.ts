// Reminding late tenants from the ledger: WhatsApp opened on the tenant's number
// with the reminder's text, the reminder journaled and its date kept for the row;
// without a usable number the text goes to the clipboard and the screen says why.
import { useCallback, useEffect, useState } from 'react';
import { lire_relances, noter_relance } from '../db/relances';
import { ouvrirWhatsApp } from '../documents/ouvrir-whatsapp';
import type { Structure } from '../documents/identite';
import type { LigneSuivi } from '../domaine/grand-livre';
import { paysParCode } from '../domaine/pays';
import { messageRelance, numeroWhatsApp } from '../domaine/relance';

export interface Relances {
  /** The latest reminder's ISO date per lease code. */
  dates: Readonly<Record<string, string>>;
  relancer: (ligne: LigneSuivi) => Promise<string>;
}

/** `journalise`: false in a collaborator's browser, whose journal is the owner's. */
export function useRelances(structure: Structure, identifiant: string, aujourdhui: string, journalise: boolean): Relances {
  const [dates, setDates] = useState<Readonly<Record<string, string>>>({});
  useEffect(() => {
    if (journalise) void lire_relances().then(setDates, () => undefined);
  }, [journalise]);

  const relancer = useCallback(
    async (ligne: LigneSuivi) => {
      const texte = messageRelance(ligne, structure.devise, structure.nomOrganisme);
      const numero = numeroWhatsApp(ligne.telephone, paysParCode(structure.paysCode).indicatif);
      if (numero === null) {
        const copie = await navigator.clipboard?.writeText(texte).then(() => true, () => false);
        const raison = `Aucun numéro WhatsApp utilisable pour ${ligne.locataire || ligne.codeBail} (« ${ligne.telephone || 'vide'} »)`;
        return copie ? `${raison} : le message de relance est copié, collez-le dans la conversation.` : `${raison}. Message : ${texte}`;
      }
      ouvrirWhatsApp(texte, numero);
      if (journalise) {
        await noter_relance(identifiant, ligne.codeBail, aujourdhui, `WhatsApp ${numero}`);
        setDates((avant) => ({ ...avant, [ligne.codeBail]: aujourdhui }));
      }
      return `Relance WhatsApp ouverte pour ${ligne.locataire || ligne.codeBail}.`;
    },
    [structure, identifiant, aujourdhui, journalise],
  );
  return { dates, relancer };
}
