// The invitation just made: code, exact link, the message, the ways to share it
// and the QR code of the link.
import { Icone } from '../composants/Icone';
import { ouvrirWhatsApp } from '../documents/ouvrir-whatsapp';
import { genererQrSvg } from './qr/generer-qr-svg';
import type { Invitation } from './invitations';

interface Props {
  invitation: Invitation;
  texte: string;
  copier: (texte: string, succes: string) => Promise<void>;
}

export function BlocInvitation({ invitation, texte, copier }: Props) {
  return (
    <section className="korval-carte korval-bloc-invitation" data-testid="bloc-invitation">
      <div className="korval-invitation-corps">
        <div className="korval-invitation-details">
          <p>
            Code d'invitation 15 minutes : <strong className="korval-code-invitation" data-testid="code-invitation-genere">{invitation.code}</strong>
          </p>
          <p className="korval-lien-invitation">
            Lien exact : <span data-testid="lien-invitation-genere">{invitation.lien_local}</span>
          </p>
          <pre className="korval-texte-invitation" data-testid="texte-invitation">{texte}</pre>
        </div>
        <figure className="korval-qr-invitation">
          <img src={genererQrSvg(invitation.lien_local, 200)} width={176} height={176} alt="QR Code du lien d'invitation" data-testid="qr-invitation-wifi" />
          <figcaption>Scanner pour rejoindre</figcaption>
        </figure>
      </div>
      <div className="korval-actions">
        <button type="button" className="korval-btn" onClick={() => void copier(invitation.lien_local, "Lien d'invitation exact copié dans le presse-papiers.")}>
          <Icone nom="copier" />
          Copier le lien
        </button>
        <button type="button" className="korval-btn" onClick={() => void copier(texte, "Message d'invitation copié dans le presse-papiers.")}>
          <Icone nom="copier" />
          Copier l'invitation
        </button>
        <button type="button" className="korval-btn primaire" onClick={() => ouvrirWhatsApp(texte, invitation.telephone_whatsapp)}>
          <Icone nom="partage" />
          Envoyer sur WhatsApp
        </button>
      </div>
    </section>
  );
}
