// The team screen's operations: create, invite, suspend or reactivate, verify a
// code, and share the shown invitation. Results go to the screen's one message
// area, where the newest message replaces the one shown.
import { useCallback, useEffect, useRef, useState } from 'react';
import { nouvelUuid, maintenantIso } from '../../db/base';
import {
  basculer_collaborateur,
  creer_collaborateur,
  inviter_collaborateur,
  RefusEquipe,
  valider_invitation,
  type FabriqueInvitation,
  type InvitationInscrite,
} from '../../db/equipe';
import { compteCollaborateur, controlerCreation, type SaisieCollaborateur } from '../../security/collaborateurs';
import type { Compte } from '../../security/compte';
import { hacherSecret, selAleatoire } from '../../security/hachage';
import { adresseBase, lienInvitation, nouvelleInvitation, tirerCode, type Invitation } from '../../security/invitations';
import { signalerAuPartage, type LiaisonWifi } from '../../security/liaison-wifi';

export interface ParametresEquipe {
  acteur: Compte;
  comptes: Compte[];
  rechargerComptes: () => Promise<Compte[]>;
  changerInvitations: (invitations: Invitation[]) => void;
  wifi: LiaisonWifi;
  /** Shows a sentence in the screen's message area. */
  annoncer: (message: string) => void;
  /** Changes each time a Wi-Fi pull brings accounts changed on the host. */
  comptesRecus: number;
}

const raison = (erreur: unknown) => (erreur instanceof Error ? erreur.message : String(erreur));
const messageEchec = (erreur: unknown) =>
  erreur instanceof RefusEquipe ? erreur.message : `Enregistrement impossible : ${raison(erreur)}`;

export function useEquipe({ acteur, comptes, rechargerComptes, changerInvitations, wifi, annoncer, comptesRecus }: ParametresEquipe) {
  const [occupe, setOccupe] = useState(false);
  const [affichee, setAffichee] = useState<Invitation | null>(null);
  const enCours = useRef(false);

  // The team screen reloads the accounts on arrival, and when a pull brought a
  // collaborator's first access or new secrets.
  useEffect(() => {
    rechargerComptes().catch(() => undefined);
  }, [rechargerComptes, comptesRecus]);

  // When sharing starts, the shown link moves to the server's address (the stored list keeps its own).
  useEffect(() => {
    if (wifi.actif && wifi.url_base !== '')
      setAffichee((avant) => (avant ? { ...avant, lien_local: lienInvitation(wifi.url_base, avant.code) } : avant));
  }, [wifi.actif, wifi.url_base]);

  const fabrique =
    (compte: Compte, telephone: string): FabriqueInvitation =>
    (codesPris) =>
      nouvelleInvitation(compte, telephone, adresseBase(wifi, window.location.origin), tirerCode(codesPris), Date.now());

  const apresInscription = ({ invitation, invitations }: InvitationInscrite) => {
    changerInvitations(invitations);
    setAffichee(invitation);
  };

  /** `vider` empties the form's boxes once the account is stored, before the message shows. */
  const creer = async (saisie: SaisieCollaborateur, vider: () => void): Promise<void> => {
    if (enCours.current) return;
    const erreur = controlerCreation(saisie, comptes);
    if (erreur) {
      annoncer(erreur);
      return;
    }
    enCours.current = true;
    setOccupe(true);
    try {
      const sel_hex = selAleatoire();
      const pin_hash_hex = await hacherSecret(saisie.pin, sel_hex);
      const mot_de_passe_hash_hex = await hacherSecret(saisie.motDePasse, sel_hex);
      const compte = compteCollaborateur(saisie, { sel_hex, pin_hash_hex, mot_de_passe_hash_hex }, nouvelUuid(), maintenantIso());
      const inscrite = await creer_collaborateur(acteur.id, compte, fabrique(compte, compte.telephone_whatsapp ?? ''));
      apresInscription(inscrite);
      vider();
      await rechargerComptes();
      void signalerAuPartage(wifi);
      annoncer(`Collaborateur créé (premier accès protégé). Invitation ${inscrite.invitation.code} valable 15 minutes prête.`);
    } catch (e) {
      annoncer(messageEchec(e));
    } finally {
      enCours.current = false;
      setOccupe(false);
    }
  };

  const inviter = async (compte: Compte) => {
    try {
      const inscrite = await inviter_collaborateur(acteur.id, compte.id, fabrique(compte, compte.telephone_whatsapp ?? ''));
      apresInscription(inscrite);
      void signalerAuPartage(wifi);
      annoncer(`Nouvelle invitation 15 minutes générée pour ${compte.nom_complet} : code ${inscrite.invitation.code}.`);
    } catch (e) {
      annoncer(messageEchec(e));
    }
  };

  const basculer = async (compte: Compte) => {
    if (compte.role === 'proprietaire') return;
    try {
      const suivant = await basculer_collaborateur(acteur.id, compte.id);
      await rechargerComptes();
      void signalerAuPartage(wifi, true);
      annoncer(suivant.actif ? `Compte ${suivant.identifiant} réactivé.` : `Accès de ${suivant.identifiant} révoqué immédiatement.`);
    } catch (e) {
      annoncer(messageEchec(e));
    }
  };

  /** Returns true when the code was accepted (the box is then emptied). */
  const verifier = async (saisi: string): Promise<boolean> => {
    try {
      const resultat = await valider_invitation(acteur.id, saisi, Date.now());
      if ('erreur' in resultat) {
        annoncer(resultat.erreur);
        return false;
      }
      changerInvitations(resultat.invitations);
      const { code, nom_complet, identifiant } = resultat.invitation;
      annoncer(`Invitation ${code} vérifiée et validée pour ${nom_complet} (${identifiant}). Ce collaborateur peut se connecter.`);
      return true;
    } catch (e) {
      annoncer(messageEchec(e));
      return false;
    }
  };

  const copier = useCallback(
    async (texte: string, succes: string) => {
      try {
        await navigator.clipboard.writeText(texte);
        annoncer(succes);
      } catch {
        annoncer('Copie impossible : le presse-papiers est indisponible sur cet appareil.');
      }
    },
    [annoncer],
  );

  return { occupe, affichee, creer, inviter, basculer, verifier, copier };
}
