// The join screen's state and its two submissions: redeeming an invitation code
// and signing in (with the forced change of secrets at a first access).
import { useState } from 'react';
import type { Compte } from '../../security/compte';
import { hacherSecret, selAleatoire } from '../../security/hachage';
import { appelerHote } from './hote';
import { libelleAppareil } from './libelle-appareil';
import {
  erreurSaisieCompte,
  erreurSaisieInitiale,
  normaliserIdentifiant,
  premierAccesIncomplet,
  SAISIE_VIDE,
  type IndicesCompte,
  type SaisieConnexion,
} from './saisie-connexion';
import type { Ouverture } from './useCollaborateur';

export type Onglet = 'invitation' | 'connexion';

const texte = (valeur: unknown) => (typeof valeur === 'string' ? valeur : '');
const appareil = () => libelleAppareil(navigator.userAgent);

export function useRejoindre(invite: string, ouvrir: (ouverture: Ouverture) => void) {
  const [onglet, setOnglet] = useState<Onglet>('invitation');
  const [code, setCode] = useState(invite.replace(/\D/g, '').slice(0, 6));
  const [codeValide, setCodeValide] = useState('');
  const [nom, setNom] = useState('');
  const [indices, setIndices] = useState<IndicesCompte | null>(null);
  const [saisie, setSaisie] = useState<SaisieConnexion>(SAISIE_VIDE);
  const [info, setInfo] = useState('');
  const [erreur, setErreur] = useState('');
  const [occupe, setOccupe] = useState(false);

  const changerOnglet = (suivant: Onglet) => {
    setErreur('');
    if (suivant === 'connexion') {
      setIndices(null);
      setCodeValide('');
    }
    setOnglet(suivant);
  };

  const changer = (cle: keyof SaisieConnexion, valeur: string) => {
    if (cle === 'identifiant') setIndices(null);
    setSaisie((avant) => ({ ...avant, [cle]: valeur }));
  };

  const occuper = async (travail: () => Promise<void>) => {
    setOccupe(true);
    try {
      await travail();
    } finally {
      setOccupe(false);
    }
  };

  const validerCode = () =>
    occuper(async () => {
      setErreur('');
      if (!/^\d{6}$/.test(code)) return setErreur("Saisissez le code d'invitation à 6 chiffres fourni par le Propriétaire.");
      const reponse = await appelerHote('/api/wifi/rejoindre', { methode: 'POST', corps: { code, device_label: appareil() } });
      if (!reponse) return setErreur("Impossible de joindre l'appareil maître sur le réseau Wi-Fi local.");
      const c = reponse.corps ?? {};
      if (c.ok !== true || !texte(c.identifiant) || typeof c.sel_hex !== 'string')
        return setErreur(texte(c.erreur) || "Code d'invitation refusé par l'appareil maître.");
      const nomAffiche = texte(c.nom_complet) || texte(c.identifiant);
      setNom(texte(c.nom_complet));
      setIndices({ sel: c.sel_hex, aMotDePasse: c.a_mot_de_passe === true, premierAcces: c.premier_acces === true });
      setSaisie((avant) => ({ ...avant, identifiant: texte(c.identifiant) }));
      setCodeValide(code);
      setInfo(
        c.premier_acces === true
          ? `Invitation validée pour ${nomAffiche}. Connectez-vous et personnalisez immédiatement votre mot de passe et votre PIN.`
          : `Invitation validée pour ${nomAffiche}. Saisissez vos identifiants.`,
      );
      setOnglet('connexion');
    });

  const lireIndices = async (identifiant: string): Promise<IndicesCompte | string> => {
    const reponse = await appelerHote(`/api/wifi/salt?identifiant=${encodeURIComponent(identifiant)}`);
    if (!reponse) return "Erreur de communication avec l'appareil maître sur le Wi-Fi local.";
    const c = reponse.corps ?? {};
    if (c.ok !== true || typeof c.sel_hex !== 'string') return texte(c.erreur) || "Compte collaborateur introuvable sur l'appareil maître.";
    return { sel: c.sel_hex, aMotDePasse: c.a_mot_de_passe === true, premierAcces: c.premier_acces === true };
  };

  const seConnecter = () =>
    occuper(async () => {
      setErreur('');
      const initiale = erreurSaisieInitiale(saisie);
      if (initiale) return setErreur(initiale);
      const identifiant = normaliserIdentifiant(saisie.identifiant);
      let connus = indices;
      if (!connus) {
        const lus = await lireIndices(identifiant);
        if (typeof lus === 'string') return setErreur(lus);
        connus = lus;
        setIndices(lus);
        if (premierAccesIncomplet(saisie, lus))
          return setErreur('Premier accès détecté : définissez votre nouveau mot de passe personnel et votre nouveau PIN à 6 chiffres ci-dessous.');
      }
      const refus = erreurSaisieCompte(saisie, connus);
      if (refus) return setErreur(refus);
      const corps = await corpsConnexion(identifiant, saisie, connus, codeValide);
      const reponse = await appelerHote('/api/wifi/login', { methode: 'POST', corps });
      if (!reponse) return setErreur("Erreur de communication avec l'appareil maître sur le Wi-Fi local.");
      const c = reponse.corps ?? {};
      if (c.ok !== true || !texte(c.token) || typeof c.compte !== 'object' || c.compte === null)
        return setErreur(texte(c.erreur) || "Connexion refusée par l'appareil maître.");
      ouvrir({ jeton: texte(c.token), compte: c.compte as Compte, structure: c.structure });
    });

  return { onglet, changerOnglet, code, setCode, codeValide, nom, indices, saisie, changer, info, erreur, occupe, validerCode, seConnecter };
}

/** The hashes of a sign-in, side by side: each runs in a worker of its own. */
async function corpsConnexion(identifiant: string, saisie: SaisieConnexion, indices: IndicesCompte, code: string) {
  const premier = indices.premierAcces;
  const nouveauSel = premier ? selAleatoire() : '';
  const hacher = (secret: string, sel: string, utile: boolean) => (utile ? hacherSecret(secret, sel) : Promise.resolve(''));
  const [pin, mdp, nouveauPin, nouveauMdp] = await Promise.all([
    hacher(saisie.pin, indices.sel, true),
    hacher(saisie.mdp, indices.sel, saisie.mdp !== ''),
    hacher(saisie.nouveauPin, nouveauSel, premier),
    hacher(saisie.nouveauMdp, nouveauSel, premier),
  ]);
  return {
    identifiant,
    pin_hash_hex: pin,
    mot_de_passe_hash_hex: mdp,
    code_invite: code,
    nouveau_sel_hex: nouveauSel,
    nouveau_pin_hash_hex: nouveauPin,
    nouveau_mdp_hash_hex: nouveauMdp,
    device_label: appareil(),
  };
}
