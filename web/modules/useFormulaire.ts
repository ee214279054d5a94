// The record form's state: values, edited record, errors, the modified flag, the
// draft of a new record, validation and saving.
import { useCallback, useMemo, useState, useRef } from 'react';
import type { EcritureFiches } from './ecriture-fiches';
import type { EtatSaisie } from './saisie-conservee';
import { avecChampsCalcules, valeursParDefaut } from '../domaine/nouvelle-fiche';
import type { DefinitionModule, Fiche } from '../domaine/types';
import { ficheSimple, texteValeur, valeurSimple } from '../domaine/valeurs-fiche';
import { validerFiche, type ErreursFiche } from '../domaine/validation-fiche';

const cleBrouillon = (module: DefinitionModule, formation: boolean) =>
  `korval-draft-${module.id}-${formation ? 'form' : 'op'}`;

function lireBrouillon(cle: string): Fiche {
  try {
    const brouillon: unknown = JSON.parse(localStorage.getItem(cle) ?? 'null');
    return typeof brouillon === 'object' && brouillon !== null && !Array.isArray(brouillon) ? (brouillon as Fiche) : {};
  } catch {
    return {};
  }
}

function stocker(action: () => void): void {
  try {
    action();
  } catch {
    // A draft that cannot be written is simply not kept.
  }
}

export type ResultatEnregistrement = { ok: true; fiche: Fiche; message: string } | { ok: false; message?: string; conflit?: boolean };

export interface Formulaire {
  valeurs: Fiche;
  calculees: Fiche;
  erreurs: ErreursFiche;
  edition: boolean;
  modifie: boolean;
  ouvrirNouveau: (prerempli?: Fiche) => void;
  ouvrirEdition: (fiche: Fiche) => void;
  changer: (cle: string, valeur: unknown) => void;
  enregistrer: () => Promise<ResultatEnregistrement>;
  reinitialiser: () => void;
  /** The edits as they stand, to keep them across a lock. */
  etatSaisie: () => EtatSaisie;
  /** Reopens kept edits, still unsaved. */
  reprendre: (saisie: EtatSaisie) => void;
}

interface Contexte {
  module: DefinitionModule;
  formation: boolean;
  ecriture: EcritureFiches;
  /** The organisation's currency, which says whether amounts take centimes. */
  devise: string;
}

export function useFormulaire({ module, formation, ecriture, devise }: Contexte): Formulaire {
  const [valeurs, setValeurs] = useState<Fiche>({});
  const [idEdite, setIdEdite] = useState<string | null>(null);
  // The version the edited record had when the form opened: a collaborator's save sends it as its base.
  const [versionOuverte, setVersionOuverte] = useState<number | undefined>(undefined);
  const [erreurs, setErreurs] = useState<ErreursFiche>({});
  const [modifie, setModifie] = useState(false);
  // A status the user picked (or a saved record's) is theirs: the amounts no longer set it.
  const statutChoisi = useRef(false);
  const brouillon = cleBrouillon(module, formation);
  const calculees = useMemo(() => avecChampsCalcules(module, valeurs), [module, valeurs]);

  // A record started elsewhere (`prerempli`) replaces the kept draft; either way, defaults fill the gaps.
  const ouvrirNouveau = useCallback((prerempli?: Fiche) => {
    const depart = ficheSimple(prerempli ?? lireBrouillon(brouillon));
    const defauts = valeursParDefaut(module);
    statutChoisi.current = Boolean(prerempli?.statut);
    for (const champ of module.champs) {
      const valeur = depart[champ.cle];
      if (valeur === undefined || valeur === null || valeur === '') depart[champ.cle] = defauts[champ.cle];
    }
    if (module.statutSelonMontants && !statutChoisi.current) depart.statut = module.statutSelonMontants(depart);
    setValeurs(depart);
    setIdEdite(null);
    setVersionOuverte(undefined);
    setErreurs({});
    setModifie(false);
  }, [brouillon, module]);

  const ouvrirEdition = useCallback(
    (fiche: Fiche) => {
      // Values reduced to text, number or boolean: the controls show whatever a record holds.
      const id = texteValeur(fiche.id);
      const depart: Fiche = { id };
      for (const champ of module.champs) depart[champ.cle] = valeurSimple(fiche[champ.cle]) ?? '';
      statutChoisi.current = true;
      setValeurs(depart);
      setIdEdite(id);
      setVersionOuverte(Number(fiche.version_enregistrement) || 1);
      setErreurs({});
      setModifie(false);
    },
    [module],
  );

  const changer = useCallback(
    (cle: string, valeur: unknown) => {
      setModifie(true);
      if (cle === 'statut') statutChoisi.current = true;
      setValeurs((avant) => {
        const suivantes = { ...avant, [cle]: valeur };
        if (module.statutSelonMontants && !statutChoisi.current) suivantes.statut = module.statutSelonMontants(suivantes);
        if (idEdite === null) stocker(() => localStorage.setItem(brouillon, JSON.stringify(suivantes)));
        return suivantes;
      });
    },
    [brouillon, idEdite, module],
  );

  const enregistrer = useCallback(async (): Promise<ResultatEnregistrement> => {
    const trouvees = validerFiche(module, calculees, devise);
    setErreurs(trouvees);
    if (Object.keys(trouvees).length > 0) return { ok: false };
    const fiche: Fiche = { ...calculees, est_exemple: false, ...(idEdite === null ? {} : { id: idEdite }) };
    let resultat;
    try {
      resultat = await ecriture.enregistrer(fiche, idEdite === null ? undefined : versionOuverte);
    } catch {
      return { ok: false, message: 'Enregistrement non appliqué.' };
    }
    if (!resultat.ok) return resultat;
    if (idEdite === null) stocker(() => localStorage.removeItem(brouillon));
    setModifie(false);
    setIdEdite(null);
    const message = resultat.horsLigne
      ? (resultat.message ?? 'Hors ligne : fiche enregistrée en brouillon et mise en attente de synchronisation.')
      : idEdite === null
        ? 'Enregistrement créé avec succès.'
        : 'Modifications enregistrées.';
    return { ok: true, fiche: resultat.fiche, message };
  }, [brouillon, calculees, devise, ecriture, idEdite, module, versionOuverte]);

  const reinitialiser = useCallback(() => {
    setModifie(false);
    setIdEdite(null);
    setErreurs({});
  }, []);

  const etatSaisie = useCallback(() => ({ valeurs, idEdite, versionOuverte }), [valeurs, idEdite, versionOuverte]);
  const reprendre = useCallback((saisie: EtatSaisie) => {
    setValeurs(saisie.valeurs);
    setIdEdite(saisie.idEdite);
    setVersionOuverte(saisie.versionOuverte);
    setErreurs({});
    setModifie(true);
  }, []);

  return {
    valeurs,
    calculees,
    erreurs,
    edition: idEdite !== null,
    modifie,
    ouvrirNouveau,
    ouvrirEdition,
    changer,
    enregistrer,
    reinitialiser,
    etatSaisie,
    reprendre,
  };
}
