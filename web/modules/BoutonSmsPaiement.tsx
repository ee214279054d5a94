// "Coller un SMS de paiement": a pasted Mobile Money confirmation read as it is
// typed, the lease it comes from, then a rent record filled with it — a new one
// (`ouvrir`) or the form already open (`formulaire`).
import { useMemo, useState } from 'react';
import { CadreDialogue } from '../composants/CadreDialogue';
import { Icone } from '../composants/Icone';
import { dateDuJour } from '../domaine/dates';
import { formaterMontant } from '../domaine/montants';
import { appliquerSms, doublonReference, rapprocherBail } from '../domaine/sms-encaissement';
import { lireSmsPaiement, texteExpediteur, type LectureSms } from '../domaine/sms-paiement';
import type { Fiche } from '../domaine/types';
import { texteValeur } from '../domaine/valeurs-fiche';
import type { TablesRecues } from '../wifi/collaborateur/types';
import { useRegistres } from './useRegistres';
import './sms-paiement.css';

type Cible = { readonly ouvrir: (valeurs: Fiche) => void } | { readonly formulaire: { readonly valeurs: Fiche; readonly changer: (cle: string, valeur: unknown) => void } };

type Props = Cible & {
  devise: string;
  formation: boolean;
  recues?: TablesRecues | undefined;
};

export function BoutonSmsPaiement(p: Props) {
  const [ouvert, setOuvert] = useState(false);
  return (
    <>
      <button type="button" className="korval-btn" data-testid="coller-sms" onClick={() => setOuvert(true)}>
        <Icone nom="paiement" />
        Coller un SMS de paiement
      </button>
      {ouvert && <DialogueSms {...p} fermer={() => setOuvert(false)} />}
    </>
  );
}

function DialogueSms(p: Props & { fermer: () => void }) {
  const [sms, setSms] = useState('');
  const { registres, erreur } = useRegistres(p.formation, p.recues);
  const aujourdhui = dateDuJour();
  const resultat = useMemo(() => (sms.trim() === '' ? null : lireSmsPaiement(sms)), [sms]);
  const lecture = resultat?.ok ? resultat.lecture : null;
  const examen = useMemo(
    () =>
      lecture && registres
        ? { ...rapprocherBail(lecture, registres.module2), doublon: doublonReference(lecture.reference, registres.module3) }
        : null,
    [lecture, registres],
  );

  const creer = () => {
    if (!lecture || !examen) return;
    if ('ouvrir' in p) p.ouvrir(appliquerSms({}, lecture, examen.bail, aujourdhui));
    else {
      const { valeurs, changer } = p.formulaire;
      for (const [cle, valeur] of Object.entries(appliquerSms(valeurs, lecture, examen.bail, aujourdhui))) if (valeur !== valeurs[cle]) changer(cle, valeur);
    }
    p.fermer();
  };

  return (
    <CadreDialogue libelle="Coller un SMS de paiement" testid="dialogue-sms" classe="korval-modal-sms" annuler={p.fermer}>
      <h2>Coller un SMS de paiement</h2>
      <label className="korval-champ">
        <span>SMS de confirmation Mobile Money reçu</span>
        <textarea
          data-testid="sms-texte"
          rows={5}
          value={sms}
          placeholder="Vous avez reçu 25 000 FCFA de … Transaction Id: …"
          onChange={(e) => setSms(e.target.value)}
        />
      </label>
      {erreur && (
        <p className="korval-erreur" role="alert">
          {erreur}
        </p>
      )}
      {resultat && !resultat.ok && (
        <p className="korval-avertissement" role="status" data-testid="sms-raison">
          {resultat.raison}
        </p>
      )}
      {lecture && examen && (
        <>
          <dl className="korval-sms-lecture" data-testid="sms-lecture">
            {lignesLecture(lecture, examen.bail, p.devise, aujourdhui).map(([libelle, valeur]) => (
              <div key={libelle}>
                <dt>{libelle}</dt>
                <dd>{valeur}</dd>
              </div>
            ))}
          </dl>
          {examen.raison && (
            <p className="korval-discret" data-testid="sms-bail-raison">
              {examen.raison}
            </p>
          )}
          {examen.doublon && (
            <p className="korval-erreur" role="alert" data-testid="sms-doublon">
              {examen.doublon}
            </p>
          )}
        </>
      )}
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={p.fermer}>
          Annuler
        </button>
        <button type="button" className="korval-btn primaire" data-testid="sms-creer" disabled={!examen || examen.doublon !== null} onClick={creer}>
          {'formulaire' in p ? 'Remplir le formulaire' : "Créer l'encaissement"}
        </button>
      </div>
    </CadreDialogue>
  );
}

/** What the dialog says it understood, one label and value a line. */
function lignesLecture(lecture: LectureSms, bail: Fiche | null, devise: string, aujourdhui: string): [string, string][] {
  const texteBail = bail && [bail.code_bail, bail.locataire_nom, bail.logement_occupe].map((valeur) => texteValeur(valeur).trim()).filter(Boolean).join(' — ');
  return [
    ['Montant reçu', formaterMontant(lecture.montant, devise)],
    ['Date', lecture.date ?? `non indiquée : aujourd’hui, ${aujourdhui}`],
    ['Référence', lecture.reference || 'aucune : le champ restera vide'],
    ['Expéditeur', texteExpediteur(lecture) || 'non indiqué'],
    ['Bail', texteBail || 'à choisir dans le formulaire'],
  ];
}
