// "/usuarios/editar/:id": the employee stored by the list's "Editar", with
// its module list; a typed password is sent as the new one.

import { fieldNumberText } from '@/lib/format/numbers';
import { useQueryClient } from '@tanstack/react-query';
import { useEffect } from 'react';
import { Navigate } from 'react-router';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { queryKeys } from '@/lib/query-keys';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { updateBody, type UserFormValues, type UserRights } from '../logic/user-bodies';
import { updateUser } from '@/services/people/user-calls';
import { editUserStore, type EditedUser } from '../logic/user-stores';
import { ErrorFace, SavingFace, SuccessFace } from './FormOutcome';
import { formatAmount, parseApiAmount } from '@/lib/format/money';
import { UserForm } from './UserForm';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

const isBlank = (value: unknown) => value === null || value === undefined || value === '';
/** A stored amount ("650000.00") as the salary field writes it: "650.000,00". */
const amountText = (value: unknown) => (isBlank(value) ? '' : formatAmount(parseApiAmount(value as string | number)));
/** A stored percentage (2.5) as the commission fields read it: "2,5". */
const percentText = (value: unknown) => (isBlank(value) ? '' : typeof value === 'number' ? fieldNumberText(value) : String(value).replace('.', ','));

export function editFormValues({ employee, riCommission, customAtribute }: EditedUser): UserFormValues {
  return {
    name: employee.name ?? '',
    lastName: employee.lastName ?? '',
    email: employee.email ?? '',
    password: '',
    baseSalary: amountText(employee.baseSalary),
    commission: percentText(employee.commission),
    isReservable: employee.isReservable,
    serviceCommission: percentText(riCommission),
    customAtribute,
  };
}

export function EditUser() {
  const queryClient = useQueryClient();
  const { entity, isLoading, success, error } = editUserStore();
  useEffect(() => () => editUserStore.getState().cleanErrors(), []);
  if (!entity) return <Navigate to={destinations.usuarios.href()} replace />;
  const { employee } = entity;

  const save = async (values: UserFormValues, rights: UserRights) => {
    const store = editUserStore.getState();
    if (store.isLoading) return;
    store.setIsLoading(true);
    try {
      await updateUser(employee.userId, updateBody(values, rights));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.usuarios] });
      store.setSuccess(true);
    } catch (failure) {
      store.setError(errorCodeOf(failure));
    } finally {
      store.setIsLoading(false);
    }
  };

  const crumbs = [
    { name: 'Home', path: '/' },
    { name: 'Usuarios', path: destinations.usuarios.href() },
    { name: `Editar ${employee.name}`, path: destinations.usuariosEditar.href({ id: employee.id }) },
  ];
  return (
    <div className="mx-auto max-w-5xl">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Editar usuario" subtitle={[employee.name, employee.lastName].filter(Boolean).join(' ')} />
      {isLoading ? (
        <SavingFace />
      ) : error.show ? (
        <ErrorFace
          message={failureLine(`Hubo un error al editar el usuario`, error.message || getErrorMessage())}
          onRetry={() => editUserStore.getState().cleanErrors()}
        />
      ) : (
        success && <SuccessFace message="El usuario se editó correctamente." links={[{ to: destinations.usuarios.href(), label: 'Volver a usuarios' }]} />
      )}
      <div hidden={isLoading || error.show || success}>
        <UserForm
          key={employee.id}
          mode="edit"
          defaultValues={editFormValues(entity)}
          initialRights={{ paths: entity.paths, assignedWarehouses: employee.assignedWarehouses ?? [] }}
          saving={isLoading}
          onSubmit={save}
        />
      </div>
    </div>
  );
}
