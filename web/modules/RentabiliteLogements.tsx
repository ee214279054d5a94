// "Rentabilité par logement": a year's rents, the landlord's works, taxes and
// insurance and the net of each property, with the months it was let.
import { useMemo, useState } from 'react';
import { rentabiliteParLogement, type MontantsLogement } from '../domaine/rentabilite-logements';
import { formaterMontant } from '../domaine/montants';
import type { Registres } from './useRegistres';

interface Props {
  registres: Registres;
  devise: string;
  anneeCourante: number;
}

export function RentabiliteLogements({ registres, devise, anneeCourante }: Props) {
  const [annee, setAnnee] = useState(anneeCourante);
  const resultat = useMemo(
    () =>
      rentabiliteParLogement(
        { biens: registres.module1, baux: registres.module2, loyers: registres.module3, travaux: registres.module4, fiscal: registres.module5 },
        annee,
      ),
    [registres, annee],
  );
  const m = (valeur: number) => formaterMontant(valeur, devise);
  const montants = (valeurs: MontantsLogement) => (
    <>
      <td className="korval-nombre" data-libelle="Loyers encaissés">{m(valeurs.loyers)}</td>
      <td className="korval-nombre" data-libelle="Travaux (bailleur)">{m(valeurs.travaux)}</td>
      <td className="korval-nombre" data-libelle="Impôts et assurance">{m(valeurs.taxes)}</td>
      <td className="korval-nombre korval-suivi-solde" data-libelle="Net">{m(valeurs.net)}</td>
    </>
  );
  const nonRattache = resultat.nonRattache;
  return (
    <>
      <div className="korval-suivi-outils">
        <label className="korval-suivi-mois">
          <span>Année</span>
          <select data-testid="suivi-annee" value={annee} onChange={(e) => setAnnee(Number(e.target.value))}>
            {Array.from({ length: 11 }, (_, rang) => anneeCourante - rang).map((valeur) => (
              <option key={valeur} value={valeur}>
                {valeur}
              </option>
            ))}
          </select>
        </label>
      </div>
      {resultat.lignes.length === 0 ? (
        <p className="korval-discret">Aucun logement enregistré.</p>
      ) : (
        <div className="korval-table-cadre">
          <table className="korval-table korval-table-suivi" data-testid="rentabilite-table">
            <thead>
              <tr>
                <th>Logement</th>
                <th className="korval-nombre">Loyers encaissés</th>
                <th className="korval-nombre">Travaux (bailleur)</th>
                <th className="korval-nombre">Impôts et assurance</th>
                <th className="korval-nombre">Net</th>
                <th>Occupation</th>
              </tr>
            </thead>
            <tbody>
              {resultat.lignes.map((ligne) => (
                <tr key={ligne.codeBien} data-testid={`rentabilite-ligne-${ligne.codeBien}`}>
                  <td data-carte="code">
                    <strong>{ligne.designation || ligne.codeBien}</strong>
                    <span className="korval-discret"> · {ligne.codeBien}</span>
                  </td>
                  {montants(ligne)}
                  <td data-libelle="Occupation">{ligne.moisOccupes} / 12 mois</td>
                </tr>
              ))}
              <tr className="korval-suivi-total" data-testid="rentabilite-total">
                <td data-carte="code">Total</td>
                {montants(resultat.total)}
                <td />
              </tr>
            </tbody>
          </table>
        </div>
      )}
      {(nonRattache.loyers !== 0 || nonRattache.travaux !== 0 || nonRattache.taxes !== 0) && (
        <p className="korval-discret" data-testid="rentabilite-non-rattache">
          Non rattachés à un logement : loyers {m(nonRattache.loyers)}, travaux {m(nonRattache.travaux)}, impôts et assurance {m(nonRattache.taxes)}.
          Liez ces fiches à leur logement pour les compter ici.
        </p>
      )}
    </>
  );
}
