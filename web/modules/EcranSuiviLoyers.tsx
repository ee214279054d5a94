// "Suivi des loyers": who owes what since when, month by month, from the leases
// and the rent records linked to them; and what each property earned in a year.
import { useMemo, useState } from 'react';
import { Banniere } from '../composants/Banniere';
import { Icone } from '../composants/Icone';
import { exporterPdf } from '../documents/exporter-pdf';
import type { Structure } from '../documents/identite';
import { imprimerDocument } from '../documents/imprimer';
import { ISSUE_EXPORT, ISSUE_IMPRESSION, messageDocument, messageErreur } from '../documents/messages-documents';
import { dateDuJour, isoVersFr } from '../domaine/dates';
import { dateDuSuivi, isoFiche, libelleMois, moisProposes, preparerSuivi, suiviAu, type LigneSuivi } from '../domaine/grand-livre';
import { formaterMontant } from '../domaine/montants';
import type { IdModule } from '../domaine/types';
import type { Droits } from '../security/droits';
import type { TablesRecues } from '../wifi/collaborateur/types';
import { BoutonSmsPaiement } from './BoutonSmsPaiement';
import { demandeSuivi, texteRetard, texteTaux } from './document-suivi';
import type { IntentionModule } from './intention-module';
import { DialogueRelances } from './DialogueRelances';
import { RentabiliteLogements } from './RentabiliteLogements';
import { nouvelEncaissement } from './suivi-actions';
import { useRegistres } from './useRegistres';
import { useRelances } from './useRelances';
import './module.css';
import './suivi-loyers.css';

interface Props {
  structure: Structure;
  identifiant: string;
  droits: Droits;
  formation: boolean;
  recues?: TablesRecues;
  ouvrirModule: (moduleId: IdModule, intention?: IntentionModule) => void;
}

type Onglet = 'loyers' | 'rentabilite';

const COULEUR_ETAT: Record<LigneSuivi['etat'], string> = { 'À jour': 'vert', Avance: '', 'En retard': 'rouge' };

export function EcranSuiviLoyers(p: Props) {
  const { registres, erreur } = useRegistres(p.formation, p.recues);
  const [onglet, setOnglet] = useState<Onglet>('loyers');
  const aujourdhui = isoFiche(dateDuJour())!;
  return (
    <section className="korval-ecran" data-testid="ecran-suivi-loyers">
      <h2 className="korval-titre-ecran">Suivi des loyers</h2>
      <div className="korval-onglets" role="tablist" aria-label="Vues du suivi">
        {(
          [
            ['loyers', 'Loyers du mois', 'suivi-onglet-loyers'],
            ['rentabilite', 'Rentabilité par logement', 'suivi-onglet-rentabilite'],
          ] as const
        ).map(([valeur, libelle, testid]) => (
          <button
            key={valeur}
            type="button"
            role="tab"
            aria-selected={onglet === valeur}
            className={`korval-btn${onglet === valeur ? ' primaire' : ''}`}
            data-testid={testid}
            onClick={() => setOnglet(valeur)}
          >
            {libelle}
          </button>
        ))}
      </div>
      {erreur && (
        <p className="korval-erreur" role="alert">
          {erreur}
        </p>
      )}
      {!registres ? (
        <p className="korval-discret">Chargement des registres…</p>
      ) : onglet === 'loyers' ? (
        <LoyersDuMois {...p} registres={registres} aujourdhui={aujourdhui} />
      ) : (
        <RentabiliteLogements registres={registres} devise={p.structure.devise} anneeCourante={Number(aujourdhui.slice(0, 4))} />
      )}
    </section>
  );
}

function LoyersDuMois(p: Props & { registres: NonNullable<ReturnType<typeof useRegistres>['registres']>; aujourdhui: string }) {
  const { registres, aujourdhui, structure } = p;
  const mois = useMemo(() => moisProposes(registres.module2, aujourdhui), [registres.module2, aujourdhui]);
  const [moisChoisi, setMoisChoisi] = useState(aujourdhui.slice(0, 7));
  const [retardSeulement, setRetardSeulement] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [occupe, setOccupe] = useState(false);
  const prepare = useMemo(() => preparerSuivi(registres.module2, registres.module3), [registres]);
  const suivi = useMemo(() => suiviAu(prepare, dateDuSuivi(moisChoisi, aujourdhui)), [prepare, moisChoisi, aujourdhui]);
  const lignes = retardSeulement ? suivi.lignes.filter((ligne) => ligne.etat === 'En retard') : suivi.lignes;
  const m = (valeur: number) => formaterMontant(valeur, structure.devise);
  const relances = useRelances(structure, p.identifiant, aujourdhui, !p.recues);
  const [dialogueRelances, setDialogueRelances] = useState(false);
  const relancer = async (ligne: LigneSuivi) => setMessage(await relances.relancer(ligne));
  const enRetard = suivi.lignes.filter((ligne) => ligne.etat === 'En retard');
  const derniereRelance = (ligne: LigneSuivi) => [ligne.derniereRelance, relances.dates[ligne.codeBail]].filter((d): d is string => Boolean(d)).sort().at(-1);
  const idsNonRattaches = useMemo(() => new Set(suivi.idsNonRattaches), [suivi]);

  const document = async (action: 'pdf' | 'imprimer') => {
    setOccupe(true);
    try {
      const demande = demandeSuivi(suivi, structure);
      if (action === 'pdf') {
        const nom = `suivi-loyers-${moisChoisi}`;
        setMessage(messageDocument(await exporterPdf(demande, nom), 'landscape', ISSUE_EXPORT));
      } else setMessage(messageDocument(imprimerDocument(demande), 'landscape', ISSUE_IMPRESSION));
    } catch (e) {
      setMessage(messageErreur(e, action === 'pdf' ? ISSUE_EXPORT : ISSUE_IMPRESSION));
    } finally {
      setOccupe(false);
    }
  };

  return (
    <>
      <div className="korval-suivi-outils">
        <label className="korval-suivi-mois">
          <span>Mois</span>
          <select data-testid="suivi-mois" value={moisChoisi} onChange={(e) => setMoisChoisi(e.target.value)}>
            {mois.map((valeur) => (
              <option key={valeur} value={valeur}>
                {libelleMois(valeur)}
              </option>
            ))}
          </select>
        </label>
        <label className="korval-suivi-case">
          <input type="checkbox" data-testid="suivi-retard-seulement" checked={retardSeulement} onChange={(e) => setRetardSeulement(e.target.checked)} />
          En retard seulement
        </label>
        <div className="korval-suivi-documents">
          {p.droits.peutEcrire && (
            <BoutonSmsPaiement devise={structure.devise} formation={p.formation} recues={p.recues} ouvrir={(valeurs) => p.ouvrirModule('module3', { type: 'nouvelle', valeurs })} />
          )}
          {p.droits.peutEcrire && enRetard.length > 0 && (
            <button type="button" className="korval-btn" data-testid="suivi-relancer-tous" onClick={() => setDialogueRelances(true)}>
              <Icone nom="partage" />
              Relancer tous les retards
            </button>
          )}
          <button type="button" className="korval-btn" data-testid="suivi-pdf" disabled={occupe} aria-busy={occupe} onClick={() => void document('pdf')}>
            <Icone nom="exporter" />
            {occupe ? 'Génération…' : 'PDF'}
          </button>
          <button type="button" className="korval-btn" data-testid="suivi-imprimer" disabled={occupe} onClick={() => void document('imprimer')}>
            <Icone nom="imprimer" />
            Imprimer
          </button>
        </div>
      </div>
      {message && <Banniere message={message} fermer={() => setMessage(null)} />}
      <div className="korval-indicateurs">
        <Chiffre testid="suivi-attendu" libelle="Attendu ce mois" valeur={m(suivi.attendu)} />
        <Chiffre testid="suivi-encaisse" libelle="Encaissé ce mois" valeur={m(suivi.encaisse)} />
        <Chiffre testid="suivi-taux" libelle="Taux d'encaissement" valeur={texteTaux(suivi.taux)} />
        <Chiffre testid="suivi-arrieres" libelle={`Arriérés au ${isoVersFr(suivi.date)}`} valeur={m(suivi.arrieres)} />
      </div>
      {lignes.length === 0 ? (
        <p className="korval-discret" data-testid="suivi-vide">
          {suivi.lignes.length === 0 ? 'Aucun bail en cours à cette date.' : 'Aucun bail en retard à cette date.'}
        </p>
      ) : (
        <div className="korval-table-cadre">
          <table className="korval-table korval-table-suivi">
            <thead>
              <tr>
                <th>Locataire</th>
                <th>Logement</th>
                <th className="korval-nombre">Dû ce mois</th>
                <th className="korval-nombre">Payé ce mois</th>
                <th className="korval-nombre">Solde</th>
                <th>État</th>
                <th>Dernière relance</th>
                {p.droits.peutEcrire && <th className="korval-col-actions">Actions</th>}
              </tr>
            </thead>
            <tbody>
              {lignes.map((ligne) => (
                <tr
                  key={ligne.idBail || ligne.codeBail}
                  className="korval-ligne-fiche"
                  tabIndex={0}
                  data-testid={`suivi-ligne-${ligne.codeBail}`}
                  aria-label={`Ouvrir le bail ${ligne.codeBail}`}
                  onClick={(e) => {
                    if (!(e.target instanceof Element && e.target.closest('button'))) p.ouvrirModule('module2', { type: 'ouvrir', id: ligne.idBail });
                  }}
                  onKeyDown={(e) => {
                    if (e.key === 'Enter' && e.target === e.currentTarget) p.ouvrirModule('module2', { type: 'ouvrir', id: ligne.idBail });
                  }}
                >
                  <td data-carte="code">
                    <strong>{ligne.locataire || '—'}</strong>
                    <span className="korval-suivi-second">{ligne.codeBail}</span>
                  </td>
                  <td data-carte="texte">
                    {ligne.logement}
                    <span className="korval-suivi-second">{m(ligne.loyerMensuel)} / mois</span>
                  </td>
                  <td className="korval-nombre" data-libelle="Dû ce mois">{m(ligne.duCeMois)}</td>
                  <td className="korval-nombre" data-libelle="Payé ce mois">{m(ligne.payeCeMois)}</td>
                  <td className="korval-nombre korval-suivi-solde" data-libelle="Solde">{ligne.solde < 0 ? `Crédit ${m(-ligne.solde)}` : m(ligne.solde)}</td>
                  <td data-carte="statut">
                    <span className={`korval-badge korval-statut ${COULEUR_ETAT[ligne.etat]}`}>{ligne.etat}</span>
                    {ligne.retardDepuis && <span className="korval-suivi-second">depuis le {texteRetard(ligne.retardDepuis, ligne.joursRetard)}</span>}
                  </td>
                  <td data-libelle="Relance">{texteRelance(derniereRelance(ligne))}</td>
                  {p.droits.peutEcrire && (
                    <td className="korval-col-actions">
                      {ligne.etat === 'En retard' && (
                        <button
                          type="button"
                          className="korval-btn-icone-clair"
                          aria-label={`Relancer ${ligne.locataire || ligne.codeBail} sur WhatsApp`}
                          data-bulle="Relancer sur WhatsApp"
                          data-testid={`suivi-relancer-${ligne.codeBail}`}
                          onClick={() => void relancer(ligne)}
                        >
                          <Icone nom="partage" taille={18} />
                        </button>
                      )}
                      <button
                        type="button"
                        className="korval-btn-icone-clair"
                        aria-label={`Encaisser un loyer de ${ligne.locataire || ligne.codeBail}`}
                        data-bulle="Encaisser un loyer"
                        data-testid={`suivi-encaisser-${ligne.codeBail}`}
                        onClick={() => p.ouvrirModule('module3', { type: 'nouvelle', valeurs: nouvelEncaissement(ligne, aujourdhui) })}
                      >
                        <Icone nom="paiement" taille={18} />
                      </button>
                    </td>
                  )}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {dialogueRelances && <DialogueRelances lignes={enRetard} devise={structure.devise} relancer={relancer} fermer={() => setDialogueRelances(false)} />}
      {idsNonRattaches.size > 0 && (
        <p>
          <button
            type="button"
            className="korval-lien"
            data-testid="suivi-non-rattaches"
            onClick={() => p.ouvrirModule('module3', { type: 'restreindre', ids: [...idsNonRattaches], libelle: 'Encaissements non rattachés à un bail' })}
          >
            {idsNonRattaches.size} encaissement{idsNonRattaches.size > 1 ? 's' : ''} non rattaché{idsNonRattaches.size > 1 ? 's' : ''} à un bail
          </button>
        </p>
      )}
    </>
  );
}

const texteRelance = (date: string | undefined) => (date ? `Relancé le ${isoVersFr(date)}` : '');

function Chiffre({ testid, libelle, valeur }: { testid: string; libelle: string; valeur: string }) {
  return (
    <div className="korval-carte-kpi" data-testid={testid}>
      <span className="korval-kpi-libelle">{libelle}</span>
      <strong className="korval-kpi-valeur">{valeur}</strong>
    </div>
  );
}
