/** A message of the current screen; it stays until closed or replaced. */
export function Banniere({ message, fermer, testid }: { message: string; fermer: () => void; testid?: string }) {
  return (
    <div className="korval-banniere" role="status" data-testid={testid}>
      <span>{message}</span>
      <button type="button" className="korval-btn" onClick={fermer}>
        Fermer
      </button>
    </div>
  );
}
