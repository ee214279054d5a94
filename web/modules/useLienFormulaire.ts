// The form's field that names another record: the records it offers, read when
// the form opens, and what typing or choosing changes in the form's values.
import { useEffect, useMemo, useState } from 'react';
import { codeDeSaisie, lienDuModule, optionsLien, valeursChoix, type OptionLien } from '../domaine/liens';
import type { Fiche, IdModule } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';
import type { TablesRecues } from '../wifi/collaborateur/types';
import { fichesDuModule } from './lien-tables';

export interface LienFormulaire {
  /** The key of the text field shown as a combo box. */
  cle: string;
  code: string;
  options: readonly OptionLien[];
  saisir: (texte: string) => void;
  choisir: (option: OptionLien) => void;
}

interface Contexte {
  module: IdModule;
  formation: boolean;
  /** In a collaborator's browser outside training, the owner's tables as received. */
  recues: TablesRecues | undefined;
  valeurs: Fiche;
  changer: (cle: string, valeur: unknown) => void;
}

export function useLienFormulaire({ module, formation, recues, valeurs, changer }: Contexte): LienFormulaire | null {
  const lien = lienDuModule(module);
  const [cibles, setCibles] = useState<readonly Fiche[]>([]);
  useEffect(() => {
    if (!lien) return;
    let actif = true;
    // Unreadable records leave the list empty: the text is typed freely, as before.
    fichesDuModule(lien.cible.module, formation, recues).then(
      (lues) => actif && setCibles(lues),
      () => undefined,
    );
    return () => {
      actif = false;
    };
  }, [lien, formation, recues]);
  const options = useMemo(() => (lien ? optionsLien(lien, cibles) : []), [lien, cibles]);
  if (!lien) return null;
  return {
    cle: lien.texte,
    code: texteValeur(valeurs[lien.code]),
    options,
    // Editing the text keeps a link only to the one record whose text it is.
    saisir: (texte) => {
      changer(lien.texte, texte);
      changer(lien.code, codeDeSaisie(options, texte));
    },
    choisir: (option) => {
      for (const [cle, valeur] of Object.entries(valeursChoix(lien, valeurs, option))) changer(cle, valeur);
    },
  };
}
