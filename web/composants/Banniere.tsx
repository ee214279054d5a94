/**
 * The outcome of an action on the current screen, shown as a toast fixed near
 * the bottom of the window so that it is seen wherever the action's button was;
 * it stays until closed or replaced.
 */
export function Banniere({ message, fermer, testid }: { message: string; fermer: () => void; testid?: string }) {
  return (
    <div className="korval-toast" role="status" data-testid={testid}>
      <span>{message}</span>
      <button type="button" className="korval-btn" onClick={fermer}>
        Fermer
      </button>
    </div>
  );
}
