// The team screen: the message area, the creation form, the account table, the
// owner's code verification and the invitation just made.
import { useEffect, useState } from 'react';
import { Banniere } from '../../composants/Banniere';
import { useCoquille } from '../contexte';
import { paysParCode } from '../../domaine/pays';
import { BlocInvitation } from '../../security/BlocInvitation';
import type { SaisieCollaborateur } from '../../security/collaborateurs';
import type { Compte } from '../../security/compte';
import { FormulaireCollaborateur } from '../../security/FormulaireCollaborateur';
import { FormulaireVerification } from '../../security/FormulaireVerification';
import { texteInvitation, type Invitation } from '../../security/invitations';
import { liaisonWifi, WIFI_ARRETE, type LiaisonWifi } from '../../security/liaison-wifi';
import { TableComptes } from '../../security/TableComptes';
import { useEquipe } from './useEquipe';
import { CarteWifi } from '../../wifi/proprietaire/CarteWifi';
import type { WifiProprietaire } from '../../wifi/proprietaire/useWifiProprietaire';
import './equipe.css';

interface Props {
  comptes: Compte[];
  rechargerComptes: () => Promise<Compte[]>;
  changerInvitations: (invitations: Invitation[]) => void;
  /** The owner's Wi-Fi sharing: its card sits at the top and shows the screen's messages. */
  partage?: WifiProprietaire;
}

const saisieVide = (telephone: string): SaisieCollaborateur => ({
  nomComplet: '',
  identifiant: '',
  motDePasse: '',
  pin: '',
  role: 'operateur',
  telephone,
});

/**
 * The screen's one message area: the Wi-Fi card's when sharing is offered, so that
 * the newest message, from the team or from sharing, is the one shown. The
 * messages leave with the screen.
 */
function useMessageEcran(partage: WifiProprietaire | undefined) {
  const [local, setLocal] = useState<string | null>(null);
  const message = partage ? partage.message : local;
  const setMessage = partage ? partage.setMessage : setLocal;
  useEffect(() => () => setMessage(null), [setMessage]);
  return { message, setMessage };
}

export function EcranEquipe({ comptes, rechargerComptes, changerInvitations, partage }: Props) {
  const wifi: LiaisonWifi = partage ? liaisonWifi(partage) : WIFI_ARRETE;
  const { compte, structure, droits } = useCoquille();
  const { message, setMessage } = useMessageEcran(partage);
  const equipe = useEquipe({
    acteur: compte,
    comptes,
    rechargerComptes,
    changerInvitations,
    wifi,
    annoncer: setMessage,
    comptesRecus: partage?.comptesRecus ?? 0,
  });
  const [saisie, setSaisie] = useState(() => saisieVide(`${paysParCode(structure.paysCode).indicatif} `));
  const [nomWifi, setNomWifi] = useState('Wi-Fi Équipe');
  const proprietaire = comptes.find((c) => c.role === 'proprietaire') ?? compte;

  const vider = () => setSaisie((avant) => ({ ...saisieVide(avant.telephone), role: avant.role }));

  return (
    <section className="korval-ecran korval-ecran-equipe" data-testid="ecran-equipe">
      {partage ? (
        <CarteWifi wifi={partage} peutImporter={droits.peutEcrire} />
      ) : (
        message && <Banniere message={message} fermer={() => setMessage(null)} testid="message-equipe" />
      )}
      <FormulaireCollaborateur
        saisie={saisie}
        changer={(changement) => setSaisie((avant) => ({ ...avant, ...changement }))}
        nomWifi={nomWifi}
        changerNomWifi={setNomWifi}
        occupe={equipe.occupe}
        soumettre={() => void equipe.creer(saisie, vider)}
      />
      {equipe.affichee && (
        <BlocInvitation
          invitation={equipe.affichee}
          texte={texteInvitation(equipe.affichee, nomWifi, proprietaire.nom_complet)}
          copier={equipe.copier}
        />
      )}
      <TableComptes comptes={comptes} inviter={(c) => void equipe.inviter(c)} basculer={(c) => void equipe.basculer(c)} />
      <FormulaireVerification verifier={equipe.verifier} />
    </section>
  );
}
