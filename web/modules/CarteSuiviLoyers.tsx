// The dashboard's "Loyers du mois": collected over expected this month and the
// arrears at today, from the same ledger as "Suivi des loyers", which it opens.
import { useMemo } from 'react';
import { dateDuJour } from '../domaine/dates';
import { isoFiche, suiviLoyers } from '../domaine/grand-livre';
import { formaterMontant } from '../domaine/montants';
import type { TablesRecues } from '../wifi/collaborateur/types';
import { texteTaux } from './document-suivi';
import { useRegistres } from './useRegistres';

interface Props {
  devise: string;
  formation: boolean;
  recues?: TablesRecues;
  ouvrir: () => void;
}

export function CarteSuiviLoyers({ devise, formation, recues, ouvrir }: Props) {
  const { registres } = useRegistres(formation, recues);
  const suivi = useMemo(() => (registres ? suiviLoyers(registres.module2, registres.module3, isoFiche(dateDuJour())!) : null), [registres]);
  const m = (valeur: number) => formaterMontant(valeur, devise);
  return (
    <button type="button" className="korval-carte-kpi korval-carte-kpi-action" data-testid="kpi-suivi-loyers" onClick={ouvrir}>
      <span className="korval-kpi-libelle">Loyers du mois</span>
      {suivi ? (
        <>
          <strong className="korval-kpi-valeur">
            {m(suivi.encaisse)} / {m(suivi.attendu)}
          </strong>
          <span className="korval-kpi-detail">
            Encaissé {texteTaux(suivi.taux)} · Arriérés {m(suivi.arrieres)}
          </span>
        </>
      ) : (
        <strong className="korval-kpi-valeur">…</strong>
      )}
    </button>
  );
}
