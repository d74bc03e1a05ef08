// Mounts the update check and its notice on their own, for the end-to-end
// test of the real window (the route guard that hosts them in the program
// needs a signed-in user).
import { UpdateModal } from './UpdateModal';
import { useUpdateCheck } from './use-update-check';

export function UpdateHarness() {
  const update = useUpdateCheck();
  return (
    <main className="p-6">
      <h1 className="text-xl font-semibold">Actualización</h1>
      {update && <UpdateModal update={update} />}
    </main>
  );
}
