import { Navigate, useParams } from 'react-router';

/** "/ventas/editar/:id": an order is edited in its detail, so the link opens it there. */
export function EditOrderRedirect() {
  const { id = '' } = useParams();
  return <Navigate replace to={`/ventas?orderId=${encodeURIComponent(id)}`} />;
}
